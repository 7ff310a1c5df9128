// The save pipeline on its own, without a scene or a screen: the write
// permission asked for and waited for, refused saves that write nothing,
// the queue written in submit order one job at a time, failed writes, the
// record of each written file and the path last saved.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/TestPlatform.h"
#include "game/photo/PictureSaveJob.h"
#include "game/photo/PictureSaver.h"

using vel::platform::PermissionStatus;

namespace {

// Drives a PictureSaver against platform doubles and checks what it writes and what it reports.
// Submit takes a picture and settles or asks for the permission, Poll moves the work forward, and
// the saver answers through its callbacks. The fixture turns each callback into a line of text in
// one shared list, so a test can compare the order of calls as well as their arguments. The
// permission double must be set before Submit, because its state at that moment decides whether
// the picture is asked for.
class PictureSaverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saver.refused = [this] { events.push_back("refused"); };
        saver.failed = [this] { events.push_back("failed"); };
        // The value returned here comes back as the shared argument of the recorded callback.
        saver.saved = [this](const std::string& path) {
            events.push_back("saved " + path);
            return shareNext;
        };
        // The ticket is already settled, so the record's answer is known at once and no
        // preferences file is involved.
        saver.record = [this](const std::string& path) {
            events.push_back("record " + path);
            return vel::WriteTicket::Settled(recordOk);
        };
        saver.recorded = [this](bool ok, bool shared) {
            events.push_back(std::string("recorded ") + (ok ? "ok" : "not") + (shared ? " shared" : ""));
        };
    }
    // The width serves as the picture's identity: it shows up again in the gallery double's list
    // of saves.
    static vel::Image Picture(int w) { return vel::Image::Blank(w, 2, 3); }
    // Polls as the screen does each frame until nothing is pending: at most a
    // minute of wall time, however slow the machine.
    bool PollUntilDone() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Pending falls only as Poll handles finished work, so sleeping alone would never end this
        // loop; the pause leaves the CPU to the writing thread.
        while (saver.Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            saver.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return saver.Pending() == 0;
    }

    // The order of these members matters: the doubles are installed into the engine, so it must be
    // built before them and destroyed after them.
    vel::Engine engine;
    vel::platform::TestPlatform fakes = vel::platform::InstallTestPlatform(engine);
    PictureSaver saver{"Velumbra"};
    std::vector<std::string> events;
    // The callbacks read both flags when they are called, so a test may change them after SetUp.
    bool shareNext = false;
    bool recordOk = true;
};

}  // namespace

TEST_F(PictureSaverTest, GrantedPicturesAreWrittenInSubmitOrderOneAtATimeThenRecorded) {
    fakes.permissions.fallback = PermissionStatus::Granted;
    saver.Submit(fakes.platform, Picture(4), "a.png");
    saver.Submit(fakes.platform, Picture(5), "b.png");
    saver.Submit(fakes.platform, Picture(6), "c.png");
    // Nothing has been polled yet, so all three pictures still count, whether being written or
    // queued.
    EXPECT_EQ(saver.Pending(), 3);
    ASSERT_TRUE(PollUntilDone());
    ASSERT_EQ(fakes.gallery.saves.size(), 3u);
    // Name and width are checked together: entry 1 must be b.png with width 5, so a picture stored
    // under another's name fails.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fakes.gallery.saves[i].fileName, std::string(1, char('a' + i)) + ".png");
        EXPECT_EQ(fakes.gallery.saves[i].width, int(4 + i));
        EXPECT_EQ(fakes.gallery.saves[i].album, "Velumbra");
        EXPECT_EQ(fakes.gallery.saves[i].encoderThreads, PictureSaveJob::kEncoderThreads) << "a background save";
    }
    // Each picture's three lines stay together: its record is answered before the next picture is
    // reported as saved.
    const std::vector<std::string> expected = {
        "saved /gallery/Velumbra/a.png", "record /gallery/Velumbra/a.png", "recorded ok",
        "saved /gallery/Velumbra/b.png", "record /gallery/Velumbra/b.png", "recorded ok",
        "saved /gallery/Velumbra/c.png", "record /gallery/Velumbra/c.png", "recorded ok"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(saver.lastSaved(), "/gallery/Velumbra/c.png");
    EXPECT_TRUE(fakes.permissions.requests.empty()) << "a granted permission is not asked for";
    saver.ForgetLastSaved();
    EXPECT_EQ(saver.lastSaved(), "");
}

// One answer to the permission request and its outcome: the number of files written and the first
// callback expected. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct AnswerCase {
    const char* name;
    bool granted;
    size_t written;
    const char* firstEvent;
};

class PictureSaverAnswer : public PictureSaverTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PictureSaverAnswer, APictureWaitsForThePermissionAnswer) {
    const AnswerCase& c = GetParam();
    fakes.permissions.fallback = PermissionStatus::ShouldAsk;
    // Holding the request keeps it open until Answer is called, which gives the test a span in
    // which the picture must wait.
    fakes.permissions.holdRequests = true;
    saver.Submit(fakes.platform, Picture(4), "a.png");
    ASSERT_EQ(fakes.permissions.requests.size(), 1u);
    for (int i = 0; i < 5; ++i) saver.Poll();
    EXPECT_EQ(saver.Pending(), 1) << "still waiting for the user";
    EXPECT_TRUE(fakes.gallery.saves.empty());
    fakes.permissions.Answer(c.granted);
    // Polling is needed after a refusal too, since the picture must also leave the pending count.
    ASSERT_TRUE(PollUntilDone());
    EXPECT_EQ(fakes.gallery.saves.size(), c.written);
    ASSERT_FALSE(events.empty());
    // Only the first event is compared, because a granted save goes on to add its record lines.
    EXPECT_EQ(events.front(), c.firstEvent);
    EXPECT_EQ(saver.lastSaved().empty(), !c.granted);
}

INSTANTIATE_TEST_SUITE_P(Answers, PictureSaverAnswer,
                         ::testing::Values(AnswerCase{"Granted", true, 1, "saved /gallery/Velumbra/a.png"},
                                           AnswerCase{"Refused", false, 0, "refused"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureSaverTest, AFailedWriteIsSaidAndNeitherRecordedNorRememberedAsSaved) {
    fakes.permissions.fallback = PermissionStatus::Granted;
    fakes.gallery.failSaves = true;
    saver.Submit(fakes.platform, Picture(4), "a.png");
    ASSERT_TRUE(PollUntilDone());
    // Comparing the whole list also proves that no saved, record or recorded call came along with
    // the failure.
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(saver.lastSaved(), "");
}

TEST_F(PictureSaverTest, TheRecordsAnswerAndTheShareReachTheRecordedCall) {
    fakes.permissions.fallback = PermissionStatus::Granted;
    recordOk = false;
    shareNext = true;
    saver.Submit(fakes.platform, Picture(4), "a.png");
    ASSERT_TRUE(PollUntilDone());
    ASSERT_FALSE(events.empty());
    // This reads as two separate flags, "not" for the record that failed and "shared" for the
    // share, and does not mean that the picture was not shared.
    EXPECT_EQ(events.back(), "recorded not shared");
    EXPECT_EQ(saver.lastSaved(), "/gallery/Velumbra/a.png") << "the file is on disk even without its record";
}

TEST_F(PictureSaverTest, FinishAllWritesTheWholeQueueAtOnceAndLeavesTheAskingWaiting) {
    fakes.permissions.fallback = PermissionStatus::Granted;
    saver.Submit(fakes.platform, Picture(4), "a.png");
    saver.Submit(fakes.platform, Picture(5), "b.png");
    // The change affects only the third picture; the two submitted before it keep their granted
    // permission.
    fakes.permissions.fallback = PermissionStatus::ShouldAsk;
    fakes.permissions.holdRequests = true;
    saver.Submit(fakes.platform, Picture(6), "c.png");
    // No Poll runs before the checks, so both writes must be complete and reported when this call
    // returns.
    saver.FinishAll();
    EXPECT_EQ(fakes.gallery.saves.size(), 2u);
    EXPECT_EQ(saver.lastSaved(), "/gallery/Velumbra/b.png");
    EXPECT_EQ(saver.Pending(), 1) << "the third still waits for its answer";
}

TEST_F(PictureSaverTest, APictureReadBackInTheTargetsLayoutIsStoredAsRgb) {
    fakes.permissions.fallback = PermissionStatus::Granted;
    // Two pixels stored blue first: 30, 20, 10, 255 must become 10, 20, 30, and 3, 2, 1, 255 must
    // become 1, 2, 3. Alpha is dropped, which leaves six bytes in three channels.
    vel::CapturedPicture bgra{vel::Image{2, 1, 4, {30, 20, 10, 255, 3, 2, 1, 255}}, vel::CapturedPicture::Order::Bgra};
    saver.Submit(fakes.platform, std::move(bgra), "a.png");
    ASSERT_TRUE(PollUntilDone());
    const vel::Image& stored = fakes.gallery.stored.at("/gallery/Velumbra/a.png");
    EXPECT_EQ(stored.channels, 3);
    EXPECT_EQ(stored.pixels, (std::vector<uint8_t>{10, 20, 30, 1, 2, 3}));
}
