/*
 * Passes the path of a saved picture on in one of three ways: to a desktop opener and the
 * clipboard, as a recorded intent text, or to a hook the browser build supplies. The desktop and
 * intent versions first check that the path is a regular file, and the outcome comes back as a
 * notice for the player. Starting the opener takes the most care: a child process tells through a
 * pipe whether the program started, and a detached thread collects its exit status.
 */
#include "engine/platform/ShareService.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"

namespace vel::platform {

namespace {

bool IsPictureOnDisk(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path answer false instead of throwing;
    // a folder is false too.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The browser build's answer, through its hook.
class BrowserShareService : public ShareService {
  public:
    explicit BrowserShareService(BrowserShareHook hook) : hook_(std::move(hook)) {}
    ShareResult SharePicture(const std::string& path) override {
        if (!hook_) return {false, "Browser cannot share"};
        return hook_(path);
    }
    const char* Name() const override { return "browser"; }

  private:
    BrowserShareHook hook_;
};

}  // namespace

// ---------------------------------------------------------------- desktop

DesktopShareService::DesktopShareService()
    : DesktopShareService([](const std::string& path, std::string* why) { return RunOpener("xdg-open", path, why); },
                          &DesktopShareService::SdlClipboard) {}

DesktopShareService::DesktopShareService(Opener opener, Clipboard clipboard)
    : opener_(std::move(opener)), clipboard_(std::move(clipboard)) {}

ShareResult DesktopShareService::SharePicture(const std::string& path) {
    if (!IsPictureOnDisk(path)) {
        Log::Warning("Share - " + PathForLog(path) + " is not a file; nothing shared");
        return {false, kNoFileText};
    }
    std::string why;
    // An empty std::function throws when called, so it is tested first; `why` then stays empty and
    // the log says "no opener".
    const bool opened = opener_ && opener_(path, &why);
    if (!opened) Log::Warning("Share - the picture could not be opened: " + (why.empty() ? "no opener" : why));
    // Tried even when the opener failed, so the player can still paste the path. Opener false and
    // clipboard true gives {true, kCopiedOnlyText}; only both failing counts as not shared.
    const bool copied = clipboard_ && clipboard_(path);
    if (!copied) Log::Warning("Share - the path could not be put on the clipboard");
    Log::Info("Share - desktop: " + PathForLog(path) + (opened ? " opened" : " not opened") +
              (copied ? ", path copied" : ", path not copied"));
    if (opened) return {true, copied ? kOpenedText : kOpenedNoClipboardText};
    if (copied) return {true, kCopiedOnlyText};
    return {false, kNothingText};
}

bool DesktopShareService::RunOpener(const std::string& program, const std::string& path, std::string* why) {
    auto fail = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
#ifdef __EMSCRIPTEN__
    (void)program;
    (void)path;
    return fail("a page cannot start programs");
#else
    // The child reports a failed exec through a close-on-exec pipe: end of
    // file means the opener is running, so the frame never waits for it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return fail(std::string("pipe failed: ") + std::strerror(errno));
    const char* argv[] = {program.c_str(), path.c_str(), nullptr};  // the path is one argument; no shell reads it
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return fail(std::string("fork failed: ") + std::strerror(errno));
    }
    if (child == 0) {
        // The child only writes; its copy of the read end is of no use to it.
        close(report[0]);
        // The opener (and the viewer it may become) keeps none of the game's
        // files open: every descriptor above stderr closes at the exec.
        close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        // Returns only on failure. For a missing program errno is ENOENT, and the child sends that
        // int to the parent before it exits.
        execvp(argv[0], const_cast<char* const*>(argv));
        const int error = errno;
        [[maybe_unused]] ssize_t n = write(report[1], &error, sizeof error);
        // _exit skips the exit handlers and stdio flushing that belong to the game's process, of
        // which the child is a copy.
        _exit(127);
    }
    // The parent must drop its own write end before reading, or the read would never reach end of
    // file and the frame would hang.
    close(report[1]);
    int execError = 0;
    ssize_t got;
    // Blocks only until the exec succeeds or fails: 0 bytes means the pipe closed at the exec, a
    // whole int means the exec failed. A signal just repeats the read.
    do got = read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    // Reaped off the main thread: the opener may stay until its viewer closes.
    std::thread([child, program] {
        // The thread outlives this call, so it holds copies of the pid and the name. Without the
        // wait each finished opener would stay a zombie.
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // 127 is left out because the child exits with it after a failed exec, which the caller
        // already learns through `why`.
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 127)
            Log::Warning("Share - " + program + " exited with " + std::to_string(WEXITSTATUS(status)));
    }).detach();
    if (got == static_cast<ssize_t>(sizeof execError))
        return fail(program + " could not be started (" + std::strerror(execError) + ")");
    return true;
#endif
}

bool DesktopShareService::SdlClipboard(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

DesktopShareService::Opener DesktopShareService::LoggingOpener() {
    return [](const std::string& path, std::string*) {
        Log::Info("Share - would open " + PathForLog(path) + " with xdg-open (headless: nothing launched)");
        // Success here lets SharePicture go on as if the picture had opened, so a headless run
        // gets the same notices.
        return true;
    };
}

// ---------------------------------------------------------------- android (simulated)

std::string AndroidShareService::IntentFor(const std::string& path) {
    // Only the last path part goes into the intent: "/a/b/shot.png" ends as "pictures/shot.png".
    const std::string name = std::filesystem::path(path).filename().string();
    return "ACTION_SEND type=image/png EXTRA_STREAM=content://velumbra.fileprovider/pictures/" + name +
           " FLAG_GRANT_READ_URI_PERMISSION chooser=\"Share your bouquet\"";
}

ShareResult AndroidShareService::SharePicture(const std::string& path) {
    if (!IsPictureOnDisk(path)) {
        Log::Warning("Share - " + PathForLog(path) + " is not a file; no intent sent");
        return {false, kNoFileText};
    }
    intents_.push_back(IntentFor(path));
    Log::Info("Share - intent " + EscapedForLog(intents_.back()));
    return {true, kSharedText};
}

// ---------------------------------------------------------------- browser (a later build)

std::unique_ptr<ShareService> ShareServiceForBrowser(BrowserShareHook hook) {
    return std::make_unique<BrowserShareService>(std::move(hook));
}

}  // namespace vel::platform
