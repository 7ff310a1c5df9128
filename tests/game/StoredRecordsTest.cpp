// Hostile and out-of-range contents of the player's stored records:
// "GameData.dat", the "SETTING" preference, item and catalogue assets.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "GameTestSupport.h"
#include "game/core/DataManager.h"
#include "game/core/ItemData.h"
#include "game/core/SoundManager.h"
#include "game/core/ObjectDataSO.h"

using namespace vel;
using gametest::ReadText;
using gametest::TempDir;
using gametest::WriteText;

namespace {

// True when one captured line contains the given part, so tests needn't repeat a whole message.
bool LogHas(ScopedLogCapture& log, const std::string& part) {
    for (const auto& l : log.ring().Lines())
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

// What a start makes of a stored GameData.dat: the launch count after the
// start, or nothing when the record was refused (kept aside, new record).
TEST(GameDataNumbers, ACountTheFieldCannotHoldRefusesTheRecordAndNothingWraps) {
    struct Case {
        const char* text;
        std::optional<int32_t> launchesAfterStart;  // nullopt: refused
    };
    // Several numbers are chosen for what a cut to 32 bits would make of them: 4294967297 would
    // become 1, an amount of 4294967306 would become 10, and a level of -2147483649 would become
    // 2147483647. Each would look valid, so the range must be checked before the conversion. 41.0
    // passes because it is a whole number.
    const Case cases[] = {
        {R"({"level":0,"TimeOpenApp":41})", 42},
        {R"({"level":0,"TimeOpenApp":41.0})", 42},
        {R"({"level":0,"TimeOpenApp":2147483647})", 2147483647},
        {R"({"level":0,"TimeOpenApp":2147483648})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":4294967296})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":4294967297})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":1e12})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":-1})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":2.5})", std::nullopt},
        {R"({"level":1e300,"TimeOpenApp":1})", std::nullopt},
        {R"({"level":-2147483649,"TimeOpenApp":1})", std::nullopt},
        {R"({"level":-1,"TimeOpenApp":1})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":1,"eventory":[{"itemID":1,"amount":4294967306}]})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":1,"eventory":[{"itemID":1e10,"amount":1}]})", std::nullopt},
        {R"({"level":0,"TimeOpenApp":1,"RateGame":1})", std::nullopt},
        // A record without its progress is no record (not a silent first launch).
        {R"({})", std::nullopt},
        {R"({"level":3})", std::nullopt},
        {R"({"TimeOpenApp":41})", std::nullopt},
        {R"({"level":3,"TimeOpenApp":41})", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new folder and engine for each case, so a "GameData.dat.damaged" left by one case
        // can't satisfy or upset the next.
        TempDir data;
        const auto file = data / "GameData.dat";
        // The record must be on disk before the manager starts, or the start would find nothing to
        // read.
        WriteText(file, c.text);
        Engine engine(gametest::ConfigWithData(data.path()));
        auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
        ScopedLogCapture log;
        // The first step is the start under test: it reads the record and counts the launch, so a
        // stored 41 reads 42 afterwards.
        engine.Step();
        const PlayerData& p = manager->PlayerData();
        if (c.launchesAfterStart) {
            EXPECT_EQ(p.TimeOpenApp, *c.launchesAfterStart);
            // An accepted record must leave no kept-aside copy behind.
            EXPECT_FALSE(std::filesystem::exists(data / "GameData.dat.damaged"));
        } else {
            // The new record already counts this start, hence 1 and not 0.
            EXPECT_EQ(p.TimeOpenApp, 1) << "a new record";
            EXPECT_EQ(ReadText(data / "GameData.dat.damaged"), c.text) << "the refused record is kept aside";
        }
        // Holds whichever way the case went: neither an accepted nor a new record may show a
        // negative level or amount.
        EXPECT_GE(p.level, 0);
        for (const auto& s : p.eventory) EXPECT_GE(s.amount, 0);
    }
}

TEST(GameDataNumbers, TheHighestLaunchCountStaysAndIsLogged) {
    TempDir data;
    WriteText(data / "GameData.dat", R"({"level":0,"TimeOpenApp":2147483647})");
    Engine engine(gametest::ConfigWithData(data.path()));
    auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
    ScopedLogCapture log;
    engine.Step();
    engine.SendAppPause(true);
    // One more launch would overflow int32_t, so the count stays where it is.
    EXPECT_EQ(manager->PlayerData().TimeOpenApp, INT32_MAX);
    EXPECT_TRUE(LogHas(log, "TimeOpenApp is at its highest value"));
    // The file held this same number from the start, so the check is that neither the start nor
    // the pause has replaced it with something else.
    EXPECT_NE(ReadText(data / "GameData.dat").find("\"TimeOpenApp\":2147483647"), std::string::npos);
}

// A record written before the picture size existed reads as 1x, and 1x is
// stored in that same form (no new field), so an older build reads it as before.
TEST(StoredSetting, ThePictureSizeIsWrittenOnlyWhenItIsNotTheScreensSize) {
    SettingSave s;
    // The full text is compared, so a new field written by default would fail here.
    EXPECT_EQ(s.ToJson(),
              R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
    s.PictureScale = 3;
    EXPECT_NE(s.ToJson().find(R"("PictureScale":3)"), std::string::npos) << s.ToJson();
    EXPECT_EQ(SettingSave::FromJson(s.ToJson())->PictureScale, 3);
}

// The stored "SETTING": each valid field survives, a bad one takes its default.
TEST(StoredSetting, EveryValidFieldIsKeptAndOnlyTheBadOneTakesItsDefault) {
    // Leaves PictureScale at its default; scaled() below sets it on a copy, so the two can be
    // chained in the table.
    auto make = [](bool music, bool sound, bool vibrate, float mv, float sv) {
        SettingSave s;
        s.MusicEnabled = music, s.SoundEnabled = sound, s.VibrateEnabled = vibrate;
        s.MusicVolume = mv, s.SoundVolume = sv;
        return s;
    };
    auto scaled = [](SettingSave s, int scale) {
        s.PictureScale = scale;
        return s;
    };
    struct Case {
        const char* text;
        SettingSave expected;
        bool warned;
    };
    // A value of the wrong type takes the default, but a volume outside 0 to 1 goes to the nearer
    // end: -0.5 and -1e39 give 0, 2 gives 1. 1e39 is beyond what a float can hold and gives 1. A
    // PictureScale of -4294967294 would turn into a valid 2 if cut to 32 bits, so it has to be
    // refused first.
    const Case cases[] = {
        {R"({"MusicEnabled":false,"SoundEnabled":false,"VibrateEnabled":false,"MusicVolume":0.3,"SoundVolume":0.4})",
         make(false, false, false, 0.3f, 0.4f), false},
        {R"({"MusicEnabled":false,"SoundEnabled":false,"VibrateEnabled":false,"MusicVolume":"loud"})",
         make(false, false, false, 1, 1), true},
        {R"({"MusicEnabled":0,"SoundEnabled":false,"VibrateEnabled":false})", make(true, false, false, 1, 1), true},
        {R"({"MusicEnabled":false,"MusicVolume":1e39})", make(false, true, true, 1, 1), true},
        {R"({"MusicEnabled":false,"MusicVolume":-1e39,"SoundVolume":2})", make(false, true, true, 0, 1), true},
        {R"({"SoundVolume":-0.5,"VibrateEnabled":null})", make(true, true, true, 1, 0), true},
        // The picture size: 1, 2 or 3 kept; anything else is the screen's size, noted.
        {R"({"MusicEnabled":false,"PictureScale":3})", scaled(make(false, true, true, 1, 1), 3), false},
        {R"({"PictureScale":2})", scaled(make(true, true, true, 1, 1), 2), false},
        {R"({"PictureScale":4})", make(true, true, true, 1, 1), true},
        {R"({"PictureScale":0})", make(true, true, true, 1, 1), true},
        {R"({"PictureScale":2.5})", make(true, true, true, 1, 1), true},
        {R"({"PictureScale":"3"})", make(true, true, true, 1, 1), true},
        {R"({"PictureScale":-4294967294})", make(true, true, true, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir data;
        Engine engine(gametest::ConfigWithData(data.path()));
        // Stored before the SoundManager exists, so the component can't have read an empty
        // preference earlier.
        engine.preferences().SetString("SETTING", c.text);
        auto* sm = Node::Create("SoundManager")->AddComponent<SoundManager>();
        ScopedLogCapture log;
        // No frame is stepped, and the log capture opens after the component was added, so the
        // reading and its warning are expected from this call.
        EXPECT_EQ(sm->SettingS(), c.expected);
        // One warning for the whole record, however many fields are bad: the case with -1e39 and 2
        // has two.
        EXPECT_EQ(log.ring().Count(LogLevel::Warning), c.warned ? 1u : 0u);
        // A record with a bad field is still a record, so it is repaired in place and no copy is
        // kept.
        EXPECT_FALSE(engine.preferences().HasKey("SETTING.damaged"));
        sm->SaveData();
        const std::string stored = engine.preferences().GetString("SETTING");
        // A null in the stored text would be read back as a bad field at the next start.
        EXPECT_EQ(stored.find("null"), std::string::npos) << stored;
        EXPECT_EQ(SettingSave::FromJson(stored), c.expected) << "what is written reads back equal";
    }
}

TEST(StoredSetting, TextThatIsNoRecordIsKeptBeforeTheDefaultsReplaceIt) {
    // The first doesn't parse at all. The other three are valid JSON but not an object, and are
    // treated the same way.
    const char* texts[] = {"{not json", "[]", "null", "\"text\""};
    TempDir data;
    // One engine and one folder serve all four texts, so the kept copies pile up and have to find
    // separate keys.
    Engine engine(gametest::ConfigWithData(data.path()));
    int n = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine.preferences().SetString("SETTING", text);
        Node* node = Node::Create("SoundManager");
        auto* sm = node->AddComponent<SoundManager>();
        EXPECT_EQ(sm->SettingS(), SettingSave{});
        sm->SaveData();
        // The first copy has the plain key and later ones a number: the second text is kept under
        // "SETTING.damaged.1", the fourth under "SETTING.damaged.3".
        const std::string key = n == 0 ? "SETTING.damaged" : "SETTING.damaged." + std::to_string(n);
        EXPECT_EQ(engine.preferences().GetString(key), text) << "each damaged text kept, none overwritten";
        ++n;
        // The next round needs a new SoundManager that reads the preference again instead of
        // keeping the settings it already has.
        Destroy(node);
    }
    Preferences reread;
    // A second Preferences object on the same folder sees only what was written out, not what the
    // engine holds in memory.
    reread.Open(data.path());
    EXPECT_EQ(reread.GetString("SETTING.damaged"), "{not json") << "the kept text is on disk";
}

TEST(AssetNumbers, IdsTheirTypeCannotHoldAreRefused) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // 4294967297 would become item 1 if cut to 32 bits and so pass for the valid first case. Here
    // the whole item is refused with a null result.
    const Case items[] = {
        {R"({"itemID":1,"icon":"i"})", true},
        {R"({"itemID":1e10})", false},
        {R"({"itemID":4294967297})", false},
        {R"({"itemID":1.5})", false},
    };
    for (const Case& c : items) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        EXPECT_EQ(ItemData::Parse(c.text, "Items/X") != nullptr, c.accepted);
    }
    // 4294967296 and -4294967296 would both be cut to 0, which is an accepted objectType in the
    // first case, so only a range check can tell them apart.
    const Case entries[] = {
        {R"({"id":"a","objectType":0})", true},
        {R"({"id":"a","objectType":1e10})", false},
        {R"({"id":"a","objectType":4294967296})", false},
        {R"({"id":"a","theme":-4294967296})", false},
    };
    for (const Case& c : entries) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        auto so = ObjectDataSO::Parse(std::string(R"({"listObjectDatas":[)") + c.text + "]}", "ObjectDataSO");
        // Unlike an item, the catalogue survives a bad entry: the list is still returned, just
        // without it.
        EXPECT_EQ(so->listObjectDatas.size(), c.accepted ? 1u : 0u);
    }
}

}  // namespace
