#pragma once
// ShareService: hands a saved picture to whatever the platform shares with.
//
// - SharePicture(path): the picture file at `path` (already in the gallery)
//   goes to the platform's sharing; the answer says whether it went and, in
//   either case, the player's one-line notice (why, when it could not).
// - DesktopShareService: opens the picture with the desktop's opener
//   (`xdg-open PATH`, started with fork/exec, the path one argument, never
//   through a shell) and puts the path on the clipboard. The opener and the
//   clipboard are functions a test or a headless run replaces, so nothing is
//   launched there. The default opener never makes the frame wait: a failed
//   start is known at once, the running opener is reaped on its own thread.
// - AndroidShareService: the simulated phone: logs the ACTION_SEND intent it
//   would start (type "image/png", the picture as EXTRA_STREAM) and counts it.
// - BrowserShareHook: where the browser build's answer (the Web Share API)
//   plugs in; ShareServiceForBrowser() wraps it. No browser build exists yet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vel::platform {

struct ShareResult {
    bool shared = false;
    std::string notice;  // what the player is told: short, it fits one line of the notice
};

class ShareService {
  public:
    virtual ~ShareService() = default;
    virtual ShareResult SharePicture(const std::string& path) = 0;
    // "desktop", "android", "browser", "test".
    virtual const char* Name() const = 0;
};

class DesktopShareService : public ShareService {
  public:
    static constexpr const char* kOpenedText = "Opened; path copied";
    static constexpr const char* kOpenedNoClipboardText = "Opened the picture";
    static constexpr const char* kCopiedOnlyText = "No viewer; path copied";
    static constexpr const char* kNoFileText = "Cannot share: no file";
    static constexpr const char* kNothingText = "Cannot share: no viewer";

    // Opens a file; false (with `why`) when it could not.
    using Opener = std::function<bool(const std::string& path, std::string* why)>;
    // Puts text on the clipboard; false when it could not.
    using Clipboard = std::function<bool(const std::string& text)>;

    // Defaults: RunOpener("xdg-open") and SDL's clipboard.
    DesktopShareService();
    DesktopShareService(Opener opener, Clipboard clipboard);

    ShareResult SharePicture(const std::string& path) override;
    const char* Name() const override { return "desktop"; }

    // Starts `program path` with fork/exec (no shell): true once it runs,
    // false with `why` when it cannot be started.
    static bool RunOpener(const std::string& program, const std::string& path, std::string* why);
    // SDL_SetClipboardText; false without a video subsystem.
    static bool SdlClipboard(const std::string& text);
    // An opener that launches nothing: logs the call ("Share - would open ...")
    // and succeeds, for headless runs.
    static Opener LoggingOpener();

  private:
    Opener opener_;
    Clipboard clipboard_;
};

class AndroidShareService : public ShareService {
  public:
    static constexpr const char* kSharedText = "Choose where to share";
    static constexpr const char* kNoFileText = "Cannot share: no file";

    ShareResult SharePicture(const std::string& path) override;
    const char* Name() const override { return "android"; }
    // The intent, as logged: "Share - intent ACTION_SEND type=image/png EXTRA_STREAM=content://..."
    static std::string IntentFor(const std::string& path);
    // Every intent sent, in order.
    const std::vector<std::string>& intents() const { return intents_; }

  private:
    std::vector<std::string> intents_;
};

// The browser's answer, for the browser build to set: given the picture's
// path, starts the page's share sheet and says what happened.
using BrowserShareHook = std::function<ShareResult(const std::string& path)>;
std::unique_ptr<ShareService> ShareServiceForBrowser(BrowserShareHook hook);

}  // namespace vel::platform
