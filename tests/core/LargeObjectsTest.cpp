// Objects with many keys: the JSON object type and the preference store keep
// file order and find every key after inserts and erases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"

namespace fs = std::filesystem;

namespace {

// Builds compact text without spaces, such as {"k0":"0","k1":"1"} for 2 and {} for 0. It must
// match the layout of dump() exactly, since the round trip below compares the two as strings.
std::string ManyKeys(int n) {
    std::string s = "{";
    for (int i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"" + std::to_string(i) + "\"";
    return s + "}";
}

TEST(LargeObjects, OrderAndLookupSurviveInsertsErasesAndCopies) {
    struct Case {
        const char* name;
        int keys;
    };
    for (const Case c : {Case{"empty", 0}, Case{"one", 1}, Case{"hundred", 100}, Case{"hundred thousand", 100000}}) {
        SCOPED_TRACE(c.name);
        vel::Json j;
        ASSERT_TRUE(vel::ParseJson(ManyKeys(c.keys), j));
        ASSERT_EQ(j.size(), size_t(c.keys));
        EXPECT_EQ(j.dump(), ManyKeys(c.keys)) << "written back in the order read";
        // Samples every 997th key to keep the largest case quick; with 100 keys only k0 is looked
        // up here.
        for (int i = 0; i < c.keys; i += 997) EXPECT_EQ(j.at("k" + std::to_string(i)), std::to_string(i));
        // The steps below erase k1 and then look for k2, so they need at least three keys.
        if (c.keys < 3) continue;
        // Erasing near the front shifts nearly every later entry, so a lookup that kept old
        // positions would now return a neighbour.
        j.erase("k1");
        j["k1"] = "again";  // goes to the end
        EXPECT_EQ(j.size(), size_t(c.keys));
        EXPECT_EQ(j.find("k2").key(), "k2");
        EXPECT_EQ(j["k2"], "2") << "entries after an erase are still found";
        EXPECT_EQ(std::prev(j.end()).key(), "k1");
        const vel::Json copy = j;
        EXPECT_EQ(copy, j);
        EXPECT_EQ(copy.at("k" + std::to_string(c.keys - 1)), std::to_string(c.keys - 1));
        EXPECT_FALSE(copy.contains("missing"));
    }
}

TEST(LargeObjects, APreferenceFileOfManyKeysReadsWhole) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vel-large-prefs-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / vel::Preferences::kFileName) << ManyKeys(100000);
    vel::Preferences p;
    p.Open(dir);
    EXPECT_EQ(p.GetString("k0"), "0");
    // The file holds the text "99999"; GetInt turns it into a number when asked.
    EXPECT_EQ(p.GetInt("k99999"), 99999);
    p.DeleteKey("k5");
    EXPECT_FALSE(p.HasKey("k5"));
    EXPECT_EQ(p.GetString("k6"), "6") << "positions after a deleted key are still right";
    p.SetString("k5", "back");
    ASSERT_TRUE(p.Save());
    // A second store can know these values only from the file, so this checks what Save wrote and
    // not what p still holds in memory.
    vel::Preferences q;
    q.Open(dir);
    EXPECT_EQ(q.GetString("k5"), "back");
    EXPECT_EQ(q.GetString("k99999"), "99999");
    fs::remove_all(dir);
}

}  // namespace
