// Sharing a saved picture: the desktop's opener and clipboard (the path as one
// argument, never read by a shell), the simulated phone's intent, the browser
// hook, and the answer each gives when the share cannot be done.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ShareService.h"

namespace fs = std::filesystem;
using namespace vel;
using namespace vel::platform;

namespace {

// A private folder holding one picture file whose name a shell would misread.
struct ShareFolder {
    fs::path root;
    fs::path picture;
    ShareFolder() {
        // The process id keeps parallel runs apart and the clock reading keeps the folders of one
        // run apart.
        root =
            fs::temp_directory_path() / ("velumbra-share-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(root);
        // Pasted into a shell command this would create pwned through the semicolon and pwned2
        // through the substitution. The blanks and quotes would also split or garble the path.
        picture = root / "my bouquet; touch pwned $(touch pwned2) 'q'.png";
        std::ofstream(picture) << "png";
    }
    ~ShareFolder() {
        // The error_code form does not throw on a file-system error, which matters in a
        // destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

std::string ReadAll(const fs::path& p) {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Some captured line holds the text.
bool Logged(ScopedLogCapture& log, std::string_view text) {
    for (const LogLine& line : log.ring().Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(DesktopShare, TheOpenerAndTheClipboardGetTheExactPathAndTheNoticeSaysWhatWorked) {
    // The first two fields are what the fake opener and clipboard answer; the other two are the
    // result expected. Sharing fails only when both of them fail.
    struct Case {
        bool opens, copies;
        bool shared;
        const char* notice;
    };
    const Case cases[] = {
        {true, true, true, DesktopShareService::kOpenedText},
        {true, false, true, DesktopShareService::kOpenedNoClipboardText},
        {false, true, true, DesktopShareService::kCopiedOnlyText},
        {false, false, false, DesktopShareService::kNothingText},
    };
    ShareFolder folder;
    for (const Case& c : cases) {
        // New lists for each case, so the comparisons below also prove one call each.
        std::vector<std::string> opened, copied;
        DesktopShareService share(
            [&](const std::string& path, std::string* why) {
                opened.push_back(path);
                // The reason pointer may be null, so an opener has to test it before writing.
                if (!c.opens && why) *why = "no viewer";
                return c.opens;
            },
            [&](const std::string& text) {
                copied.push_back(text);
                return c.copies;
            });
        const ShareResult r = share.SharePicture(folder.picture.string());
        EXPECT_EQ(r.shared, c.shared) << c.notice;
        EXPECT_EQ(r.notice, c.notice);
        // Both are asked in all four cases: a failed opener does not keep the path from the
        // clipboard, and a failed clipboard does not hide that the picture was opened.
        EXPECT_EQ(opened, std::vector<std::string>{folder.picture.string()});
        EXPECT_EQ(copied, std::vector<std::string>{folder.picture.string()});
    }
}

TEST(DesktopShare, APictureThatIsNotOnDiskIsNeitherOpenedNorCopied) {
    ShareFolder folder;
    // A file that does not exist, a folder, and an empty path: a path that merely exists is not
    // enough, it must be a file.
    for (const fs::path& path : {folder.root / "gone.png", folder.root, fs::path()}) {
        int calls = 0;
        // Both fakes count the call and answer true, so one called by mistake would also turn the
        // result into a success.
        DesktopShareService share([&](const std::string&, std::string*) { return ++calls > 0; },
                                  [&](const std::string&) { return ++calls > 0; });
        ScopedLogCapture log;
        const ShareResult r = share.SharePicture(path.string());
        EXPECT_FALSE(r.shared) << path;
        EXPECT_EQ(r.notice, DesktopShareService::kNoFileText);
        EXPECT_EQ(calls, 0) << path;
        EXPECT_TRUE(Logged(log, "nothing shared")) << path;
    }
}

// The real fork/exec: a stand-in opener records its arguments. The file name
// full of shell syntax arrives as one argument and nothing in it is run.
TEST(DesktopShare, TheOpenerIsStartedWithoutAShellAndThePathIsOneArgument) {
    ShareFolder folder;
    const fs::path opener = folder.root / "opener.sh";
    // The script writes to this name plus .tmp and then renames it. The file therefore appears
    // complete, and the wait below cannot read half of it.
    const fs::path args = folder.root / "opener.args";
    // It also lists its shell's open descriptors: 0, 1, 2 and the shell's own.
    std::ofstream(opener)
        << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$(ls /proc/$$/fd | sort -n | tr '\\n' ' ')\" > \""
        << args.string() << ".tmp\" && mv \"" << args.string() << ".tmp\" \"" << args.string() << "\"\n";
    // A file of the game's, open without close-on-exec, at a number the shell does not use itself.
    const int opened = ::open(opener.c_str(), O_RDONLY);
    // F_DUPFD gives the lowest free number from 50 up and leaves close-on-exec off on the copy.
    // The descriptor would pass through exec, so it stays out of the opener only if RunOpener sees
    // to it.
    const int kept = ::fcntl(opened, F_DUPFD, 50);
    ::close(opened);
    // A failed open or fcntl gives -1 and stops the test here, before the search for the number
    // could pass without meaning anything.
    ASSERT_GE(kept, 50);
    // Without execute permission the script could not be started by exec.
    fs::permissions(opener, fs::perms::owner_all);

    std::string why;
    ASSERT_TRUE(DesktopShareService::RunOpener(opener.string(), folder.picture.string(), &why)) << why;
    // The opener runs on its own; wait for what it wrote (the condition, with a generous bound).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Ends as soon as the file is there; the 30 seconds are used up only when the opener does not
    // write it.
    while (!fs::exists(args) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(args)) << "the opener never ran";
    ::close(kept);
    std::istringstream lines(ReadAll(args));
    // The script's three lines in order: the argument count, the first argument, and its open
    // descriptors on one line.
    std::string count, first, fds;
    std::getline(lines, count);
    std::getline(lines, first);
    std::getline(lines, fds);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, folder.picture.string());
    // Puts a blank before the first number too. Searching for " 50 " then finds descriptor 50 and
    // not 150.
    fds = " " + fds;
    EXPECT_EQ(fds.find(" " + std::to_string(kept) + " "), std::string::npos)
        << "the game's descriptor " << kept << " reached the opener:" << fds;
    // rfind from position 0 tests the start of the text: the standard three must be open in the
    // opener.
    EXPECT_EQ(fds.rfind(" 0 1 2 ", 0), 0u) << fds;
    EXPECT_FALSE(fs::exists(folder.root / "pwned"));
    // A relative touch lands in the working directory of whoever runs it, so the test's own
    // directory is checked as well as the folder.
    EXPECT_FALSE(fs::exists("pwned2"));
    EXPECT_FALSE(fs::exists(folder.root / "pwned2"));
}

TEST(DesktopShare, AnOpenerThatCannotBeStartedSaysSoAtOnce) {
    ShareFolder folder;
    std::string why;
    // The failure has to come back from this very call, although the program would be started in
    // another process.
    EXPECT_FALSE(
        DesktopShareService::RunOpener((folder.root / "no-such-opener").string(), folder.picture.string(), &why));
    EXPECT_NE(why.find("could not be started"), std::string::npos) << why;
    // A file that is not a program.
    EXPECT_FALSE(DesktopShareService::RunOpener(folder.picture.string(), folder.picture.string(), &why));
    // The picture exists but holds three letters of text and has no execute permission, so finding
    // the file is not enough to count as started.
    EXPECT_NE(why.find("could not be started"), std::string::npos) << why;
}

TEST(DesktopShare, TheHeadlessOpenerLaunchesNothingAndLogsTheCall) {
    ShareFolder folder;
    ScopedLogCapture log;
    // No place for a reason is given here, so this opener must cope with null. It answers true,
    // and a share through it counts as opened.
    EXPECT_TRUE(DesktopShareService::LoggingOpener()(folder.picture.string(), nullptr));
    EXPECT_TRUE(Logged(log, "Share - would open"));
    EXPECT_TRUE(Logged(log, "nothing launched"));
}

TEST(AndroidShare, LogsTheSendIntentOfThePictureAndRefusesAMissingOne) {
    ShareFolder folder;
    AndroidShareService share;
    ScopedLogCapture log;
    const ShareResult r = share.SharePicture(folder.picture.string());
    EXPECT_TRUE(r.shared);
    EXPECT_EQ(r.notice, AndroidShareService::kSharedText);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(share.intents().size(), 1u);
    const std::string& intent = share.intents()[0];
    EXPECT_EQ(intent.rfind("ACTION_SEND type=image/png EXTRA_STREAM=content://", 0), 0u) << intent;
    EXPECT_NE(intent.find(folder.picture.filename().string()), std::string::npos) << "the file, not its folder";
    // The receiver gets a content address that ends in the file name; the private folder must not
    // show in it.
    EXPECT_EQ(intent.find(folder.root.string()), std::string::npos) << "no file-system path leaves the app";
    EXPECT_TRUE(Logged(log, "Share - intent ACTION_SEND"));

    const ShareResult missing = share.SharePicture((folder.root / "gone.png").string());
    EXPECT_FALSE(missing.shared);
    EXPECT_EQ(missing.notice, AndroidShareService::kNoFileText);
    // The refused share leaves no intent behind.
    EXPECT_EQ(share.intents().size(), 1u);
}

TEST(BrowserShare, TheHookAnswersAndWithoutOneTheShareSaysWhy) {
    std::string asked;
    auto share = ShareServiceForBrowser([&](const std::string& path) {
        asked = path;
        return ShareResult{true, "Shared from the page"};
    });
    EXPECT_STREQ(share->Name(), "browser");
    // The test makes no file at this path, so the service must hand the path to the hook without
    // demanding that it is on disk. The hook's answer comes back unchanged.
    const ShareResult r = share->SharePicture("/pictures/a.png");
    EXPECT_TRUE(r.shared);
    EXPECT_EQ(r.notice, "Shared from the page");
    EXPECT_EQ(asked, "/pictures/a.png");

    // A null hook gives a service that can still be called and that answers with a reason.
    const ShareResult none = ShareServiceForBrowser(nullptr)->SharePicture("/pictures/a.png");
    EXPECT_FALSE(none.shared);
    EXPECT_NE(none.notice.find("cannot share"), std::string::npos);
}

TEST(PlatformShare, TheDesktopServicesShareAsTheOptionsSay) {
    ShareFolder folder;
    PlatformOptions options;
    // Both folders lie inside the test's own, whose destructor clears them away.
    options.dataDir = folder.root / "data";
    options.picturesDir = folder.root / "pictures";
    options.network = false;
    // Puts the logging opener in place of the real one, so the test run starts no picture viewer.
    options.launchOpener = false;
    auto desktop = Platform::DesktopServices(options);
    ASSERT_TRUE(desktop.share);
    EXPECT_STREQ(desktop.share->Name(), "desktop");
    ScopedLogCapture log;
    EXPECT_TRUE(desktop.share->SharePicture(folder.picture.string()).shared) << "the logged opener succeeds";
    EXPECT_TRUE(Logged(log, "nothing launched"));

    // The other options stay as they were; the mode alone picks the service.
    options.share = ShareMode::Android;
    EXPECT_STREQ(Platform::DesktopServices(options).share->Name(), "android");
}
