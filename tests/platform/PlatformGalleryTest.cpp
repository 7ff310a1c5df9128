// Gallery: saving pictures into an album folder and loading them back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/FolderListing.h"
#include "engine/platform/TestGallerySaver.h"
#include "engine/platform/TestPermissions.h"
#include "engine/render/ImageFile.h"

namespace fs = std::filesystem;
using namespace vel;
using namespace vel::platform;

namespace {

// A picture whose every pixel differs, so a lost or shifted row shows.
Image Pattern(int w, int h, int channels, uint8_t seed = 0) {
    Image img = Image::Blank(w, h, channels);
    // One step right adds 7, one step down 13 and one channel on 50, and the cast keeps the sum
    // modulo 256: x=39, y=29, c=2 gives 750, stored as 238. Neighbouring pixels therefore differ,
    // and another seed changes the whole picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) img.At(x, y)[c] = static_cast<uint8_t>(x * 7 + y * 13 + c * 50 + seed);
    return img;
}

// Fixture that gives a test an empty folder of its own under the system's temporary directory and
// a helper that saves a picture and hands back the answer. Tests build their pictures folders
// below root, so removing root takes their files along.
class GalleryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id plus test name keeps parallel runs and different tests apart. The folder is
        // cleared first because process ids get reused: a run that ended without TearDown may have
        // left files under the same name.
        root = fs::temp_directory_path() / ("velumbra-gallery-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The defaults describe a callback that never came. called has to be checked apart from
    // success: a refused permission gives no callback at all, while a failed write gives one with
    // false and an empty path.
    struct Result {
        bool called = false;
        bool success = false;
        std::string path;
    };
    Result Save(GallerySaver& saver, const Image& img, std::string album, std::string file) {
        Result r;
        // The lambda refers to the local r, so this helper suits saves that are settled before the
        // call returns. Saves that wait for a permission answer are made directly on the saver,
        // with results that live longer.
        saver.SaveImageToGallery(img, album, file, [&](bool ok, const std::string& path) {
            r.called = true;
            r.success = ok;
            r.path = path;
        });
        return r;  // read after the call returned: the callback must already have run
    }

    fs::path root;
    // Says yes from the start, so tests about files and names meet no permission question.
    DesktopPermissions granted{PermissionMode::Grant};
};

TEST_F(GalleryTest, SavedPictureLandsInAlbumAndReadsBackTheSame) {
    // The Pictures folder does not exist yet, so this save also has to create it and the album
    // inside it.
    DesktopGallerySaver saver(granted, root / "Pictures");
    const Image shot = Pattern(40, 30, 3);

    Result r = Save(saver, shot, "Velumbra", "Velumbra_20240131_235959.png");

    ASSERT_TRUE(r.called);
    EXPECT_TRUE(r.success);
    const fs::path expected = root / "Pictures" / "Velumbra" / "Velumbra_20240131_235959.png";
    EXPECT_EQ(r.path, expected.string());
    // Only the picture is left in the album: the temporary file was renamed away.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root / "Pictures" / "Velumbra")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], expected);

    // A maximum of 0 means no scaling, which the pixel by pixel comparison below depends on.
    auto back = saver.LoadImageAtPath(r.path, 0);
    ASSERT_TRUE(back);
    // The size is asserted before the loop so that At is not asked for pixels outside the loaded
    // picture.
    ASSERT_EQ(back->width, 40);
    ASSERT_EQ(back->height, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(back->At(x, y)[c], shot.At(x, y)[c]) << x << "," << y;
}

// Two bouquets saved in one second (or in each pass of an hour the clocks
// repeat) get the same time-stamped name: the later one takes the next free
// "_<n>" name and whatever had the name before is left exactly as it was.
TEST_F(GalleryTest, ASaveUnderATakenNameKeepsTheEarlierFileAndTakesTheNextFreeName) {
    struct Case {
        std::vector<std::string> present;  // names already in the album ("/" at the end: a folder)
        std::string taken;                 // the name the new picture gets
    };
    // The plain name is tried first, then _2, _3 and so on. A folder blocks a name just as a file
    // does, and in the last case the gap at _2 is used although _3 is taken: the lowest free
    // number wins, not the highest plus one.
    const Case cases[] = {
        {{}, "Velumbra_20271031_013000.png"},
        {{"Velumbra_20271031_013000.png"}, "Velumbra_20271031_013000_2.png"},
        {{"Velumbra_20271031_013000.png", "Velumbra_20271031_013000_2.png"}, "Velumbra_20271031_013000_3.png"},
        {{"Velumbra_20271031_013000.png/"}, "Velumbra_20271031_013000_2.png"},
        {{"Velumbra_20271031_013000.png", "Velumbra_20271031_013000_3.png"}, "Velumbra_20271031_013000_2.png"},
    };
    for (const Case& c : cases) {
        // Names left by one case would count as taken in the next, so the album starts over.
        fs::remove_all(root / "Pictures");
        const fs::path album = root / "Pictures" / "Velumbra";
        fs::create_directories(album);
        for (const std::string& name : c.present) {
            if (name.back() == '/')
                fs::create_directories(album / name);
            else
                std::ofstream(album / name) << "earlier bouquet " << name;
        }
        DesktopGallerySaver saver(granted, root / "Pictures");
        const Result r = Save(saver, Pattern(8, 4, 3, 99), "Velumbra", "Velumbra_20271031_013000.png");
        ASSERT_TRUE(r.success) << c.taken;
        EXPECT_EQ(r.path, (album / c.taken).string());
        auto back = saver.LoadImageAtPath(r.path, 0);
        ASSERT_TRUE(back) << c.taken;
        // At x=3, y=2 the first channel is 3*7 + 2*13 + 99 = 146, which ties the returned path to
        // the picture just saved.
        EXPECT_EQ(back->At(3, 2)[0], Pattern(8, 4, 3, 99).At(3, 2)[0]);
        for (const std::string& name : c.present) {
            if (name.back() == '/') {
                EXPECT_TRUE(fs::is_directory(album / name)) << name;
                continue;
            }
            // Each earlier file holds its own name as text, so this catches two files being
            // swapped as well as one being overwritten.
            std::ifstream in(album / name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text, "earlier bouquet " + name) << name << " was replaced";
        }
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(album)) ++entries;
        EXPECT_EQ(entries, c.present.size() + 1) << "no temporary left beside " << c.taken;
    }
}

TEST_F(GalleryTest, NumberedNamesKeepTheExtension) {
    struct Case {
        const char* name;
        int n;
        const char* numbered;
    };
    // The number goes in front of the last dot: "a.b.jpg" splits into "a.b" and ".jpg". A name
    // whose only dot is its first character has no extension, as in std::filesystem::path, so
    // ".png" gets its number at the end.
    for (const Case& c : {Case{"Velumbra_1.png", 2, "Velumbra_1_2.png"}, Case{"a.b.jpg", 3, "a.b_3.jpg"},
                          Case{"plain", 2, "plain_2"}, Case{".png", 2, ".png_2"}})
        EXPECT_EQ(DesktopGallerySaver::NumberedName(c.name, c.n), c.numbered) << c.name;
}

// A relative --pictures-dir: the paths handed out are absolute, so they stay
// valid from any folder the program runs in later.
TEST_F(GalleryTest, ARelativePicturesFolderGivesAbsolutePaths) {
    const fs::path before = fs::current_path();
    fs::current_path(root);
    DesktopGallerySaver saver(granted, "rel/./pics");
    const Result r = Save(saver, Pattern(4, 4, 3), "Velumbra", "a.png");
    // The working directory belongs to the whole process. It is restored before the first
    // assertion because a failed ASSERT_TRUE leaves the test at once, and later tests would then
    // start in a folder that TearDown removes.
    fs::current_path(before);
    ASSERT_TRUE(r.success);
    // The "." in "rel/./pics" is gone: the path is normalised as well as made absolute.
    EXPECT_EQ(r.path, (root / "rel" / "pics" / "Velumbra" / "a.png").string());
    // Asked after the working directory has changed back, so the answer is right only if the base
    // folder was fixed earlier, while root was current.
    EXPECT_EQ(saver.AlbumPath("Velumbra"), root / "rel" / "pics" / "Velumbra");
    EXPECT_TRUE(saver.LoadImageAtPath(r.path, 0)) << "read back from another folder";
}

TEST_F(GalleryTest, AFailedWriteSaysWhy) {
    // A name the file system refuses (its temporary is longer than a name may be), even for root.
    DesktopGallerySaver saver(granted, root / "Pictures");
    ScopedLogCapture log;
    // The name has 250 + 4 = 254 characters and so fits the 255-byte limit usual on Linux file
    // systems by itself; the failure appears only once the longer temporary name is used.
    EXPECT_FALSE(Save(saver, Pattern(4, 4, 3), "Velumbra", std::string(250, 'v') + ".png").success);
    bool said = false;
    const std::string why = std::make_error_code(std::errc::filename_too_long).message();
    // Both texts must stand in the same log line, so the reason belongs to this failure. The
    // reason comes from the standard library, which spares the test from spelling out the system's
    // wording.
    for (const auto& l : log.ring().Lines())
        said |= l.text.find("could not write") != std::string::npos && l.text.find(why) != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(GalleryTest, UnwritableAlbumReportsFailureWithEmptyPath) {
    // A pictures folder below a plain file can never be created, even by root.
    std::ofstream(root / "not-a-folder") << "x";
    DesktopGallerySaver saver(granted, root / "not-a-folder" / "Pictures");
    ScopedLogCapture log;

    Result r = Save(saver, Pattern(4, 4, 3), "Velumbra", "a.png");

    // A failed write still answers, unlike a refused permission, so a caller waiting for the
    // callback is not left hanging.
    ASSERT_TRUE(r.called);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.path, "");
    EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
}

TEST_F(GalleryTest, BadPictureOrNamesFailWithoutWriting) {
    // The pictures folder is root itself, which gives the climbing names known targets: album ".."
    // would put a.png beside root, and "../a.png" in Album would put it directly into root. The
    // checks after the loop look in both places.
    DesktopGallerySaver saver(granted, root);
    // The short buffer has 10 bytes where 4 by 4 pixels with 3 channels need 48, so a picture's
    // size fields have to be compared with its data before encoding.
    struct Case {
        const char* what;
        Image image;
        std::string album, file;
    } cases[] = {
        {"empty picture", Image{}, "Album", "a.png"},
        {"two channels", Image::Blank(4, 4, 2), "Album", "a.png"},
        {"short pixel buffer", Image{4, 4, 3, std::vector<uint8_t>(10)}, "Album", "a.png"},
        {"album climbs out", Pattern(4, 4, 3), "..", "a.png"},
        {"album with a slash", Pattern(4, 4, 3), "a/b", "a.png"},
        {"file with a slash", Pattern(4, 4, 3), "Album", "../a.png"},
        {"empty file name", Pattern(4, 4, 3), "Album", ""},
    };
    for (auto& c : cases) {
        ScopedLogCapture log;
        Result r = Save(saver, c.image, c.album, c.file);
        EXPECT_TRUE(r.called) << c.what;
        EXPECT_FALSE(r.success) << c.what;
        EXPECT_EQ(r.path, "") << c.what;
    }
    size_t written = 0;
    // Only regular files are counted; an album folder created before the failure would be
    // acceptable.
    for (const auto& e : fs::recursive_directory_iterator(root)) written += e.is_regular_file();
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(fs::exists(root.parent_path() / "a.png"));
}

TEST_F(GalleryTest, RefusedWritePermissionStoresNothingAndNeverCallsBack) {
    DesktopPermissions denied(PermissionMode::Deny);
    DesktopGallerySaver saver(denied, root);
    EXPECT_EQ(saver.CheckPermission(ImagePermission::Write), PermissionStatus::ShouldAsk);

    // The save itself puts the question. Deny mode answers within the same call, so nothing is
    // kept for later and the helper can read the result at once.
    Result r = Save(saver, Pattern(4, 4, 3), "Velumbra", "a.png");

    EXPECT_FALSE(r.called);
    // Permission comes before any work on disk, so not even the album folder appears.
    EXPECT_FALSE(fs::exists(root / "Velumbra"));
    // The question was asked and answered no; it now reads denied, the read permission is still unasked.
    EXPECT_EQ(saver.CheckPermission(ImagePermission::Write), PermissionStatus::Denied);
    EXPECT_EQ(saver.CheckPermission(ImagePermission::Read), PermissionStatus::ShouldAsk);
    EXPECT_EQ(saver.RequestPermission(ImagePermission::Read), PermissionStatus::Denied);
}

TEST_F(GalleryTest, WriteAskedAndGrantedDuringSaveThenSaves) {
    TestPermissions permissions;  // unanswered at first, the user says yes
    DesktopGallerySaver saver(permissions, root);
    Result r = Save(saver, Pattern(4, 4, 3), "Velumbra", "a.png");
    EXPECT_TRUE(r.success);
    // Comparing the whole list also rules out a second question or one about another permission.
    EXPECT_EQ(permissions.requests, std::vector<std::string>{kWriteExternalStorage});
}

TEST_F(GalleryTest, SaveWaitsForAPendingAnswerAndIsNeverDropped) {
    // The launch asked first and the user has not tapped yet; then two saves come.
    struct Case {
        const char* what;
        bool withEngine;  // kept saves settle at the next frame, or when asked to
        bool answer;
    } cases[] = {{"granted, frames", true, true}, {"granted, by hand", false, true}, {"refused", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A picture left by an earlier case would make the refused case look as if it had saved.
        fs::remove_all(root / "Velumbra");
        // Declared before the saver and so destroyed after it. Without an engine there are no
        // frames, and SettlePendingSaves is what moves the kept saves on.
        std::unique_ptr<Engine> engine = c.withEngine ? std::make_unique<Engine>() : nullptr;
        TestPermissions permissions;
        permissions.holdRequests = true;
        DesktopGallerySaver saver(permissions, root);
        // A held question keeps the status at ShouldAsk: open, not refused.
        EXPECT_EQ(saver.RequestPermission(ImagePermission::Write), PermissionStatus::ShouldAsk);

        Result first, second;
        // These callbacks run long after the save call has returned, so they write into results
        // declared outside it.
        auto keep = [](Result& r) {
            return [&r](bool ok, const std::string& path) { r.called = true, r.success = ok, r.path = path; };
        };
        EXPECT_EQ(saver.SaveImageToGallery(Pattern(4, 4, 3), "Velumbra", "a.png", keep(first)),
                  PermissionStatus::ShouldAsk);
        EXPECT_EQ(saver.SaveImageToGallery(Pattern(6, 2, 3, 9), "Velumbra", "b.png", keep(second)),
                  PermissionStatus::ShouldAsk);
        // Neither passing frames nor a direct request may settle the saves while the question is
        // open.
        if (engine) engine->Run(3);
        saver.SettlePendingSaves();
        EXPECT_FALSE(first.called);
        EXPECT_EQ(saver.pendingSaves(), 2u);

        permissions.Answer(c.answer);
        // With an engine, one frame after the answer has to be enough; no direct call helps it
        // along.
        if (engine)
            engine->Step();
        else
            saver.SettlePendingSaves();

        // A refusal empties the queue too, but without calling back, which is why called equals
        // the answer in the next two checks.
        EXPECT_EQ(saver.pendingSaves(), 0u);
        EXPECT_EQ(first.called, c.answer);
        EXPECT_EQ(second.called, c.answer);
        EXPECT_EQ(fs::exists(root / "Velumbra" / "a.png"), c.answer);
        if (c.answer) {
            EXPECT_TRUE(first.success);
            auto back = saver.LoadImageAtPath(second.path, 0);
            ASSERT_TRUE(back);
            // b.png is 6 wide and a.png 4, so this shows that the second callback received the
            // second picture's path.
            EXPECT_EQ(back->width, 6);
        }
    }
}

TEST_F(GalleryTest, LoadScalesDownToMaximumKeepingAspect) {
    DesktopGallerySaver saver(granted, root);
    // The longer side is brought down to the maximum and the other follows: 512/1920 is 4/15, and
    // 1080 * 4/15 = 288. Smaller pictures are not enlarged, and a maximum of 0 lifts the limit.
    struct Case {
        int w, h, maxSize, wantW, wantH;
    } cases[] = {
        {1080, 1920, 512, 288, 512},                             // the collection's thumbnails
        {1920, 1080, 512, 512, 288}, {300, 200, 512, 300, 200},  // already fits: unchanged
        {600, 600, 512, 512, 512},   {300, 200, 0, 300, 200},    // no limit
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        Result r = Save(saver, Pattern(c.w, c.h, 3), "Album", name);
        ASSERT_TRUE(r.success) << name;
        // The path from the callback matters here: 300x200.png is saved twice into one album, so
        // the second picture lands under a numbered name.
        auto img = saver.LoadImageAtPath(r.path, c.maxSize);
        ASSERT_TRUE(img) << name;
        EXPECT_EQ(img->width, c.wantW) << name << " at " << c.maxSize;
        EXPECT_EQ(img->height, c.wantH) << name << " at " << c.maxSize;
    }
}

TEST_F(GalleryTest, LoadOfMissingOrNonPictureFileGivesNothing) {
    DesktopGallerySaver saver(granted, root);
    std::ofstream(root / "notes.png") << "this is not a picture";
    fs::create_directories(root / "folder.png");
    ScopedLogCapture log;
    EXPECT_FALSE(saver.LoadImageAtPath((root / "missing.png").string(), 512));
    EXPECT_FALSE(saver.LoadImageAtPath((root / "notes.png").string(), 512));
    EXPECT_FALSE(saver.LoadImageAtPath((root / "folder.png").string(), 512));
    EXPECT_FALSE(saver.LoadImageAtPath("", 512));
    // Neither blocks nor reads without end: refused before a byte is read.
    ASSERT_EQ(::mkfifo((root / "fifo.png").c_str(), 0600), 0);
    EXPECT_FALSE(saver.LoadImageAtPath((root / "fifo.png").string(), 512));
    // The name ends in .png, but behind the link is a device that delivers zeros without end; the
    // kind of file has to be judged at the link's target.
    fs::create_symlink("/dev/zero", root / "zero.png");
    EXPECT_FALSE(saver.LoadImageAtPath((root / "zero.png").string(), 512));
    std::ofstream(root / "huge.png") << "\x89PNG";
    // Stretching the file puts it exactly one byte over the limit without writing that much data.
    fs::resize_file(root / "huge.png", read_limit::kPicture + 1);
    EXPECT_FALSE(saver.LoadImageAtPath((root / "huge.png").string(), 512));
}

TEST(TestGallery, RecordsSavesAndCanBeMadeToFail) {
    TestPermissions permissions;
    permissions.fallback = PermissionStatus::Granted;
    TestGallerySaver gallery(permissions);
    std::vector<std::pair<bool, std::string>> answers;
    auto done = [&](bool ok, const std::string& p) { answers.emplace_back(ok, p); };

    gallery.SaveImageToGallery(Pattern(20, 10, 3), "Velumbra", "one.png", done);
    // Affects saves from here on; the first one has already been answered.
    gallery.failSaves = true;
    gallery.SaveImageToGallery(Pattern(20, 10, 3), "Velumbra", "two.png", done);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(true, std::string("/gallery/Velumbra/one.png")));
    EXPECT_EQ(answers[1], std::make_pair(false, std::string()));
    // Failed saves are recorded as well, marked by success, so a test can tell a failed attempt
    // from none.
    ASSERT_EQ(gallery.saves.size(), 2u);
    EXPECT_EQ(gallery.saves[1].fileName, "two.png");
    EXPECT_FALSE(gallery.saves[1].success);
    auto thumb = gallery.LoadImageAtPath("/gallery/Velumbra/one.png", 10);
    ASSERT_TRUE(thumb);
    // 20 by 10 with a maximum of 10 is halved to 10 by 5.
    EXPECT_EQ(thumb->width, 10);
    EXPECT_EQ(thumb->height, 5);
}

}  // namespace

// The collection browser lists newest first: by modification time, then by
// name (a numbered name saved in the same second is the later one).
TEST_F(GalleryTest, PicturesAreListedNewestFirst) {
    struct Case {
        std::vector<std::pair<std::string, int>> files;  // name, seconds after a start time
        std::vector<std::string> order;
    };
    // The input is shuffled so that leaving it untouched cannot pass. With equal times, names run
    // downwards: "V_1_2.png" precedes "V_1.png" because '_' ranks above '.' in ASCII.
    const Case cases[] = {
        {{{"04.png", 4}, {"02.png", 2}, {"03.png", 3}, {"05.png", 5}, {"01.png", 1}},
         {"05.png", "04.png", "03.png", "02.png", "01.png"}},
        {{{"V_1.png", 7}, {"V_1_2.png", 7}, {"V_0.png", 3}}, {"V_1_2.png", "V_1.png", "V_0.png"}},
        // The repeated hour of a clock change: the later save has the earlier name.
        {{{"V_013000_2.png", 9}, {"V_013000.png", 1}, {"V_020000.png", 5}},
         {"V_013000_2.png", "V_020000.png", "V_013000.png"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "album");
        fs::create_directories(root / "album");
        // Starting two hours back keeps the stamps in the past; only their differences matter to
        // the order.
        const auto start = fs::file_time_type::clock::now() - std::chrono::hours(2);
        std::vector<std::string> paths;
        for (const auto& [name, second] : c.files) {
            // The stream is a temporary that closes at the end of this statement. The time is set
            // afterwards, since writing would move it to the present.
            std::ofstream(root / "album" / name) << name;
            fs::last_write_time(root / "album" / name, start + std::chrono::seconds(second));
            paths.push_back((root / "album" / name).string());
        }
        SortNewestFirst(paths);
        std::vector<std::string> names;
        for (const auto& p : paths) names.push_back(fs::path(p).filename().string());
        EXPECT_EQ(names, c.order);
    }
}
