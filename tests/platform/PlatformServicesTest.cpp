// Permissions, reachability, the Android bridge, app info, folder listing and switches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DesktopNetwork.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/FolderListing.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"

namespace fs = std::filesystem;
using namespace vel;
using namespace vel::platform;

namespace {

TEST(PlatformOptions, SwitchTextsParse) {
    EXPECT_EQ(ParsePermissionMode("grant"), PermissionMode::Grant);
    EXPECT_EQ(ParsePermissionMode("deny"), PermissionMode::Deny);
    // Matching is case-sensitive, so a capital letter makes the text unknown rather than a near
    // match.
    EXPECT_FALSE(ParsePermissionMode("Deny"));
    EXPECT_EQ(ParseOnOff("on"), true);
    EXPECT_EQ(ParseOnOff("off"), false);
    // Compared as an optional: this checks that there is no value, while "off" above gives a value
    // that is false.
    EXPECT_FALSE(ParseOnOff("yes"));

    // The order of the text is the order of the cameras, so "front,back" and "back,front" differ.
    // An empty text is an error although "none" is valid and gives an empty list, and a trailing
    // comma is not forgiven.
    struct Case {
        const char* text;
        bool valid;
        std::vector<bool> frontFacing;  // per camera, in order
    } cases[] = {
        {"none", true, {}},
        {"back", true, {false}},
        {"front", true, {true}},
        {"front,back", true, {true, false}},
        {"back,front", true, {false, true}},
        {"", false, {}},
        {"side", false, {}},
        {"front,", false, {}},
        {"front back", false, {}},
    };
    for (const auto& c : cases) {
        auto cams = ParseCameras(c.text);
        ASSERT_EQ(cams.has_value(), c.valid) << c.text;
        // A rejected text has no list to look into; the assertion above has already confirmed that
        // it was meant to be rejected.
        if (!cams) continue;
        std::vector<bool> got;
        for (const auto& cam : *cams) got.push_back(cam.isFrontFacing);
        EXPECT_EQ(got, c.frontFacing) << c.text;
    }
}

TEST(DesktopPermissions, GrantModeGrantsEverythingFromTheStart) {
    DesktopPermissions p(PermissionMode::Grant);
    EXPECT_TRUE(p.HasUserAuthorizedPermission(kReadExternalStorage));
    EXPECT_TRUE(p.HasCameraAuthorization());
    // Asking again for something already granted is allowed and returns a request that is answered
    // on return, so callers can treat both modes alike.
    auto r = p.RequestCameraAuthorization();
    EXPECT_TRUE(r->answered);
    EXPECT_TRUE(r->granted);
}

TEST(DesktopPermissions, DenyModeAsksThenRefusesEachPermissionSeparately) {
    DesktopPermissions p(PermissionMode::Deny);
    // Deny mode does not begin as denied: a permission reads ShouldAsk until it has been
    // requested, and only then Denied. This lets the game's own asking step run before the
    // refusal.
    EXPECT_EQ(p.Check(kCamera), PermissionStatus::ShouldAsk);
    auto r = p.RequestCameraAuthorization();
    EXPECT_TRUE(r->answered);
    EXPECT_FALSE(r->granted);
    EXPECT_EQ(p.Check(kCamera), PermissionStatus::Denied);
    EXPECT_FALSE(p.HasCameraAuthorization());
    // The camera's refusal must not spill over: storage still counts as unasked until its own
    // request below.
    EXPECT_EQ(p.Check(kReadExternalStorage), PermissionStatus::ShouldAsk);
    p.RequestUserPermission(kReadExternalStorage);
    EXPECT_FALSE(p.HasUserAuthorizedPermission(kReadExternalStorage));
}

TEST(TestPermissions, HeldQuestionIsAnsweredLater) {
    TestPermissions p;
    p.holdRequests = true;
    // The returned request is shared with the fake. It starts unanswered, and Answer fills in this
    // same object later, so the caller keeps it and looks again instead of asking twice.
    auto r = p.RequestCameraAuthorization();
    EXPECT_FALSE(r->answered);
    EXPECT_FALSE(p.HasCameraAuthorization());
    EXPECT_EQ(p.OpenRequests(), 1u);
    p.Answer(true);
    EXPECT_TRUE(r->answered);
    EXPECT_TRUE(r->granted);
    EXPECT_TRUE(p.HasCameraAuthorization());
    // The question is recorded when it is asked, and answering it adds no second entry.
    EXPECT_EQ(p.requests, std::vector<std::string>{kCamera});
}

// A forced false reads as None and a forced true as LocalNetwork, never as MobileData. An empty
// override hands the decision back to the current value.
TEST(Reachability, OverrideWinsOverTheRealAnswerUntilCleared) {
    TestNetwork net;
    net.current = Reachability::MobileData;
    EXPECT_EQ(net.reachability(), Reachability::MobileData);
    net.SetOverride(false);
    EXPECT_EQ(net.reachability(), Reachability::None);
    // With the underlying answer at None, the LocalNetwork below can come only from the override.
    net.current = Reachability::None;
    net.SetOverride(true);
    EXPECT_EQ(net.reachability(), Reachability::LocalNetwork);
    net.SetOverride(std::nullopt);
    EXPECT_EQ(net.reachability(), Reachability::None);
}

TEST(Reachability, DesktopReadsInterfacesAndHonoursTheSwitch) {
    Engine engine;
    // Switching the network off acts as a starting override: a forced true replaces it, and
    // clearing the override leaves the real interfaces in charge, not the switch.
    PlatformOptions off;
    off.network = false;
    Platform& p = Platform::InstallDesktop(engine, off);
    EXPECT_EQ(p.network().reachability(), Reachability::None);
    p.network().SetOverride(true);  // the script line "network on"
    EXPECT_EQ(p.network().reachability(), Reachability::LocalNetwork);
    p.network().SetOverride(std::nullopt);
    // Unforced, it is whatever this machine's interfaces say.
    EXPECT_EQ(p.network().reachability(), DesktopNetwork::ReadInterfaces());
}

// Without a Java runtime, objects come back as null and values as monostate. Callers can therefore
// make the same calls on desktop and test the result instead of branching on the platform.
TEST(AndroidBridge, DesktopHasNoJavaRuntime) {
    DesktopAndroidBridge bridge;
    EXPECT_FALSE(bridge.available());
    EXPECT_EQ(bridge.NewObject("PluginInstance"), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        bridge.GetStatic("com.velumbra.player.PlayerActivity", "currentActivity")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallStatic("PluginInstance", "receiveActivity", {})));
}

TEST(AndroidBridge, TestBridgeMakesDefinedClassesAndRecordsCalls) {
    TestAndroidBridge bridge;
    // A class is a table from method name to a function over the argument list. Add reads both
    // arguments as int, and std::get throws if a call passes another type.
    bridge.DefineClass(
        "PluginInstance",
        {{"Add", [](const JavaArgs& a) -> JavaValue { return std::get<int>(a[0]) + std::get<int>(a[1]); }}});
    // An undefined class gives null, but the attempt is still written to calls, as the first
    // expected entry shows.
    EXPECT_EQ(bridge.NewObject("Missing"), nullptr);
    auto plugin = bridge.NewObject("PluginInstance");
    ASSERT_TRUE(plugin);
    EXPECT_EQ(std::get<int>(plugin->Call("Add", {5, 6})), 11);
    // A method missing from the table is recorded and answers monostate, so a test defines only
    // the methods whose results it needs.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(plugin->Call("ToggleFlashLight", {true})));
    EXPECT_EQ(bridge.calls,
              (std::vector<std::string>{"new Missing()", "new PluginInstance()", "PluginInstance.Add(5, 6)",
                                        "PluginInstance.ToggleFlashLight(true)"}));
    // Stands for a device without the runtime: even a defined class can no longer be created.
    bridge.runtimeAvailable = false;
    EXPECT_EQ(bridge.NewObject("PluginInstance"), nullptr);
}

// Sets environment variables for one test and puts them back.
class EnvGuard {
  public:
    // Sets a variable, or removes it when value is null, after noting what it was. The same name
    // may be set repeatedly within one test.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the change, because the pointer from getenv may become
        // invalid once the environment is modified.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        // Undone in reverse, so that for a name set several times the oldest note is applied last.
        // XDG_DATA_HOME, for instance, is set three times below, and only its first note holds the
        // value from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    // An empty optional means the variable did not exist, which differs from existing with an
    // empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(AppInfo, VersionIsTheBuildVersion) {
    AppInfo app("/data", "/pics");
    EXPECT_EQ(app.version(), "1.0.0");
    EXPECT_EQ(app.dataDir(), fs::path("/data"));
    EXPECT_EQ(app.picturesDir(), fs::path("/pics"));
}

// Walks through the sources from weakest to strongest: the built-in default, then the user-dirs
// file, then the environment variable. Each step adds one source and leaves the earlier ones in
// place, so the order of the steps is part of the test.
TEST(AppInfo, DefaultFoldersFollowXdg) {
    const fs::path home = fs::temp_directory_path() / ("velumbra-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    EnvGuard env;
    // HOME points into the temporary folder, so the real user's settings cannot influence the
    // result.
    env.Set("HOME", home.c_str());
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_PICTURES_DIR", nullptr);

    EXPECT_EQ(AppInfo::DefaultDataDir(), home / ".local/share/velumbra");
    EXPECT_EQ(AppInfo::DefaultPicturesDir(), home / "Pictures");

    // The pictures line is found behind a comment and another folder's line, and its $HOME is
    // expanded.
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(AppInfo::DefaultPicturesDir(), home / "Bilder");

    env.Set("XDG_PICTURES_DIR", "/srv/photos");
    env.Set("XDG_DATA_HOME", "/srv/data");
    // The variable beats the file, which still names Bilder. The pictures folder is taken as it
    // is, while the data folder gets the program's own subfolder appended.
    EXPECT_EQ(AppInfo::DefaultPicturesDir(), fs::path("/srv/photos"));
    EXPECT_EQ(AppInfo::DefaultDataDir(), fs::path("/srv/data/velumbra"));
    // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
    env.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(AppInfo::DefaultDataDir(), home / ".local/share/velumbra");
    fs::remove_all(home);
}

TEST(FolderListing, ListsFilesButNotFoldersAndNothingForMissingFolder) {
    const fs::path dir = fs::temp_directory_path() / ("velumbra-listing-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    // Extensions are mixed on purpose: listing does not filter by type, so choosing pictures is
    // left to the caller. The file inside sub shows that it does not descend either.
    for (const char* n : {"b.png", "a.jpg", "c.PNG", "notes.txt"}) std::ofstream(dir / n) << "x";
    std::ofstream(dir / "sub" / "inner.png") << "x";

    auto files = ListFiles(dir);
    ASSERT_TRUE(files);
    // Directory order is unspecified, so the names are compared as sets. A set hides duplicates,
    // which is why the count is checked separately.
    std::set<std::string> got(files->begin(), files->end());
    std::set<std::string> want;
    for (const char* n : {"b.png", "a.jpg", "c.PNG", "notes.txt"}) want.insert((dir / n).string());
    EXPECT_EQ(got, want);
    EXPECT_EQ(files->size(), 4u);
    // No value means the folder could not be listed, and a plain file counts as that too.
    EXPECT_FALSE(ListFiles(dir / "missing"));
    EXPECT_FALSE(ListFiles(dir / "b.png"));
    fs::remove_all(dir);
}

TEST(Platform, TestPlatformIsReachableFromTheEngine) {
    Engine engine;
    EXPECT_EQ(Platform::Find(), nullptr);
    // The fakes own the platform that the engine now finds. They are declared after the engine and
    // so go away before it.
    auto fakes = InstallTestPlatform(engine);
    ASSERT_EQ(Platform::Find(), &fakes.platform);
    fakes.network.current = Reachability::None;
    EXPECT_EQ(Platform::Get().network().reachability(), Reachability::None);
    // The gallery consults this same permissions fake, so a status set here shows through the
    // platform without any request.
    fakes.permissions.Set(kWriteExternalStorage, PermissionStatus::Denied);
    EXPECT_EQ(Platform::Get().gallery().CheckPermission(ImagePermission::Write), PermissionStatus::Denied);
}

// The browser's copy of the data folder reports from its own callbacks (any
// thread here): the game hears of it at the start of the next frame, on the
// main thread, in the order reported.
TEST(Platform, StorageReportsReachListenersAtTheNextFrameOnTheMainThreadInOrder) {
    Engine engine;
    auto fakes = InstallTestPlatform(engine);
    StorageCopy& storage = fakes.platform.storage();
    std::vector<std::pair<bool, std::string>> heard;
    std::vector<std::thread::id> threads;
    std::vector<bool> reading;
    const int id = storage.Subscribe([&](const StorageCopy::Outcome& o) {
        heard.emplace_back(o.kept, o.reason);
        threads.push_back(std::this_thread::get_id());
        reading.push_back(o.reading);
    });
    // Joining before the checks means the three reports are complete, so silence afterwards proves
    // that they are waiting and not merely late.
    std::thread page([&] {
        storage.Report(false, "UnknownError", true);
        storage.Report(true, "ignored for a kept copy", true);
        storage.Report(false, "QuotaExceededError");
    });
    page.join();
    EXPECT_TRUE(heard.empty()) << "delivered only by the frame";
    // The state changes with delivery, not with the report, so the game sees no change in the
    // middle of a frame.
    EXPECT_FALSE(storage.refusing());
    engine.Step();
    const std::vector<std::pair<bool, std::string>> expected = {
        {false, "UnknownError"}, {true, ""}, {false, "QuotaExceededError"}};
    EXPECT_EQ(heard, expected);
    // The second report claimed to be reading but was kept; a kept outcome carries neither the
    // flag nor the reason. The third leaves the flag at its default, false.
    EXPECT_EQ(reading, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(storage.last().reason, "QuotaExceededError");
    for (const auto& t : threads) EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_TRUE(storage.refusing());
    engine.Step();
    EXPECT_EQ(heard.size(), 3u) << "each report once";

    storage.Unsubscribe(id);
    storage.Report(true);
    engine.Step();
    EXPECT_EQ(heard.size(), 3u);
    // The state follows the latest report even with no listener left, so a successful copy clears
    // the refusal.
    EXPECT_FALSE(storage.refusing());
}

}  // namespace
