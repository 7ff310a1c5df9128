// Native ads: loaders shared by slot index, slots filling once, the display
// fields, answers from another thread, and the slot as drawn.
#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

#include "AdsTestSupport.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ImageOne_DisplayField.h"
#include "game/ads/NativeAdSlot.h"
#include "game/ads/UINativeAdView.h"

using namespace vel;
using adstest::AdsFixture;
using adstest::Count;

namespace {

// Complete texts by default. Tests pass an empty string for a text that the ad lacks, or another
// value to tell two ads apart. The picture is 1200 by 300, the proportion of 4 at which ScaleFor
// reaches its limit in the test below.
sdk::NativeAdAssets Assets(std::string advertiser = "Bloom & Co", std::string body = "Fresh flowers every week",
                           std::string action = "Install") {
    sdk::NativeAdAssets a;
    a.headline = "Bloom";
    a.advertiser = std::move(advertiser);
    a.body = std::move(body);
    a.callToAction = std::move(action);
    a.icon = Image::Blank(64, 64);
    a.images = {Image::Blank(1200, 300)};
    return a;
}

// A picture for the drawn slot: a diagonal gradient with a round spot in the middle.
Image Painted(int w, int h, Color from, Color to) {
    Image img = Image::Blank(w, h, 4);
    // The spot's radius is 0.3 of the shorter side, so it stays a circle inside wide pictures as
    // well: 76.8 pixels at 256 by 256, and 188.4 at 1200 by 628.
    const float r = 0.3f * static_cast<float>(std::min(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Averages how far the pixel is along each axis: 0 at the top left, 0.5 at the centre
            // and close to 1 at the bottom right.
            const float t = (static_cast<float>(x) / w + static_cast<float>(y) / h) * 0.5f;
            const float dx = x - w * 0.5f, dy = y - h * 0.5f;
            // Compares squared distances, which gives the same answer as comparing distances
            // without a square root for each pixel.
            const bool spot = dx * dx + dy * dy < r * r;
            uint8_t* p = img.At(x, y);
            p[0] = spot ? 250 : static_cast<uint8_t>(255 * Lerp(from.r, to.r, t));
            p[1] = spot ? 248 : static_cast<uint8_t>(255 * Lerp(from.g, to.g, t));
            p[2] = spot ? 240 : static_cast<uint8_t>(255 * Lerp(from.b, to.b, t));
            p[3] = 255;
        }
    return img;
}

// The named field has to exist below the slot and have a text under it, since both lookups are
// used straight away.
std::string TextOf(Node* slot, const char* field) {
    return slot->FindInDescendants(field)->GetComponentInChildren<ui::Text>(true)->text();
}

}  // namespace

class AdsNative : public AdsFixture {
  protected:
    // A timeOpenApp of 1 is the first launch and 2 a later one. The configuration, the player and
    // the dispatcher are in place before the AdMob manager is built. No native ad is requested
    // here: a test calls LoadAd to preload, or shows a slot and steps.
    void Arrange(int timeOpenApp) {
        StoreConfig(ConfigAds{});
        AddPlayer(timeOpenApp);
        AddDispatcher();
        manager = BuildAdmob();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    // Showing the slot does not request an ad yet. The request, or the link to an ad already
    // shared under the index, follows on the next engine step.
    UINativeAdView* Slot(int index) {
        auto* slot = NativeAdSlot::Create(canvas, index);
        slot->Show(true);
        return slot;
    }
    AdmobNative& native() { return *manager->AdmobNative(); }
    // Loaders appear in the order in which loads were started and stay listed after they have
    // answered, so the tests pick them by position and read the size as a running total.
    const std::vector<std::shared_ptr<sdk::FakeAdLoader>>& loaders() { return fakes.admob.nativeLoaders(); }
    size_t Displayed() {
        size_t n = 0;
        for (const auto& e : fakes.appsflyer.events) n += e.name == "ad_displayed_native";
        return n;
    }

    AdmobManager* manager = nullptr;
    Node* canvas = nullptr;
};

TEST_F(AdsNative, PreloadingNamesTheFirstLaunchIndicesOnlyAtTheFirstLaunch) {
    Arrange(1);
    struct Case {
        int timeOpenApp;
        size_t loaders;
    };
    for (const Case& c : {Case{1, 2}, Case{2, 1}}) {
        SCOPED_TRACE(c.timeOpenApp);
        // LoadAd keeps a loader that is already registered under an index, so the map is emptied
        // to give each pass a fresh start. The fake's own list is not emptied, hence the
        // difference taken from before.
        native().dicIntBuilder.clear();
        auto* dm = DataManager::Instance();
        dm->PlayerData().TimeOpenApp = c.timeOpenApp;
        const size_t before = loaders().size();
        native().LoadAd();
        EXPECT_EQ(loaders().size() - before, c.loaders);
        EXPECT_EQ(native().dicIntBuilder.count(AdsTemplates::kNativeIndexScreens), 1u);
        EXPECT_EQ(native().dicIntBuilder.count(AdsTemplates::kNativeIndexFirstLaunch), c.loaders == 2 ? 1u : 0u);
    }
}

TEST_F(AdsNative, AnIndexNamedTwiceKeepsItsFirstLoader) {
    Arrange(1);
    native().lstIndexFirst = {4, 5};
    // Indices 5 and 4 already have loaders from the first list, so just 6 adds one: three loaders,
    // not five. The launch has to be the first one for lstIndexFirst to take part.
    native().lstIndex = {5, 4, 6};
    native().LoadAd();
    EXPECT_EQ(loaders().size(), 3u);
    EXPECT_EQ(native().dicIntBuilder.size(), 3u);
}

TEST_F(AdsNative, SlotsWithOnePositiveIndexShareAnAdAndUnindexedSlotsLoadTheirOwn) {
    Arrange(2);
    native().LoadAd();
    // At a later launch just the screens index is preloaded, which makes one loader. The two slots
    // with index -1 add one each on the first step, giving 3.
    ASSERT_EQ(loaders().size(), 1u);
    UINativeAdView* a = Slot(AdsTemplates::kNativeIndexScreens);
    UINativeAdView* b = Slot(AdsTemplates::kNativeIndexScreens);
    UINativeAdView* own1 = Slot(-1);
    UINativeAdView* own2 = Slot(-1);
    engine.Step();
    EXPECT_FALSE(a->root->activeSelf()) << "hidden while loading";
    EXPECT_EQ(loaders().size(), 3u) << "one loader for each unindexed slot";
    EXPECT_EQ(native().dicObjBuilder.size(), 2u);
    engine.Step();
    EXPECT_EQ(loaders().size(), 3u) << "asking again does not start another load";

    // One answer fills both slots of the shared index with the same ad object. The slots without
    // an index stay empty until their own loaders answer.
    auto shared = loaders()[0]->Succeed(Assets());
    engine.Step();
    EXPECT_TRUE(a->NativeAdLoaded());
    EXPECT_EQ(a->NativeAd(), shared);
    EXPECT_EQ(b->NativeAd(), shared);
    EXPECT_TRUE(a->root->activeSelf());
    EXPECT_FALSE(own1->NativeAdLoaded());
    // Loader 1 belongs to own1, because that slot was created before own2 and asked first.
    loaders()[1]->Succeed(Assets("Other"));
    engine.Step();
    EXPECT_TRUE(own1->NativeAdLoaded());
    EXPECT_NE(own1->NativeAd(), shared);
    EXPECT_FALSE(own2->NativeAdLoaded());
    // Two slots filled from the shared ad and one from its own make 3. The report goes out for
    // each slot and not for each ad.
    EXPECT_EQ(Displayed(), 3u) << "one per filled slot";
}

TEST_F(AdsNative, AFirstLaunchIndexAtALaterLaunchLoadsWhenFirstShownAndIsKeptUnderTheIndex) {
    Arrange(2);
    native().LoadAd();
    // LoadAd passed over this index because the launch is not the first. Showing the slot starts
    // the missing load and files it in the index map, where the second slot finds it and adds no
    // loader.
    Slot(AdsTemplates::kNativeIndexFirstLaunch);
    engine.Step();
    EXPECT_EQ(loaders().size(), 2u);
    EXPECT_EQ(native().dicIntBuilder.count(AdsTemplates::kNativeIndexFirstLaunch), 1u);
    Slot(AdsTemplates::kNativeIndexFirstLaunch);
    engine.Step();
    EXPECT_EQ(loaders().size(), 2u);
}

TEST_F(AdsNative, AShownHiddenShownSlotKeepsItsFirstAdAndReportsItOnce) {
    Arrange(2);
    UINativeAdView* slot = Slot(-1);
    engine.Step();
    auto first = loaders()[0]->Succeed(Assets());
    engine.Step();
    ASSERT_TRUE(slot->NativeAdLoaded());
    // Hiding does not release the ad. On the next show the slot is active again with the same
    // object, and the displayed event is not sent a second time.
    slot->Show(false);
    engine.Step();
    EXPECT_FALSE(slot->root->activeSelf());
    slot->Show(true);
    engine.Step();
    EXPECT_TRUE(slot->root->activeSelf());
    EXPECT_EQ(slot->NativeAd(), first);
    EXPECT_EQ(Displayed(), 1u);
    // Moved to another parent (the collection browser does): it keeps its ad.
    Node* other = Node::Create("Cell", canvas);
    slot->node().SetParent(other);
    engine.Run(2);
    EXPECT_EQ(slot->NativeAd(), first);
    EXPECT_EQ(Displayed(), 1u);
}

TEST_F(AdsNative, SwitchedOffEverySlotStaysHiddenAndTheErrorRepeatsWhileWaiting) {
    ConfigAds off;
    off.TurnOnNative = false;
    Arrange(2);
    // Has to come after Arrange, which stores the default configuration with native ads turned on
    // and would overwrite this one.
    StoreConfig(off);
    UINativeAdView* slot = Slot(-1);
    engine.Run(3);
    EXPECT_FALSE(slot->root->activeSelf());
    // One line for each of the three frames: the slot asks again every frame while it has no ad,
    // and each time it is refused without a loader being made.
    EXPECT_EQ(Count(log, "nativeads1"), 3u);
    EXPECT_TRUE(loaders().empty());
}

TEST_F(AdsNative, FieldsShowTheAdWithGoogleAdsForMissingTextsAndRegisterTheirNodes) {
    Arrange(2);
    UINativeAdView* slot = Slot(-1);
    engine.Step();
    // Two texts are missing and one is given. Open also differs from the helper's default action,
    // so seeing it proves that the text came from this ad.
    auto ad = loaders()[0]->Succeed(Assets("", "", "Open"));
    engine.Step();
    Node* n = &slot->node();
    EXPECT_EQ(TextOf(n, "Advertiser"), "Google Ads");
    EXPECT_EQ(TextOf(n, "Body"), "Google Ads");
    EXPECT_EQ(TextOf(n, "CallToAction"), "Open");
    using Asset = sdk::NativeAd::Asset;
    EXPECT_EQ(ad->RegisteredNodes(Asset::Advertiser), std::vector<Node*>{n->FindInDescendants("Advertiser")});
    EXPECT_EQ(ad->RegisteredNodes(Asset::Body), std::vector<Node*>{n->FindInDescendants("Body")});
    EXPECT_EQ(ad->RegisteredNodes(Asset::CallToAction), std::vector<Node*>{n->FindInDescendants("CallToAction")});
    EXPECT_EQ(ad->RegisteredNodes(Asset::Icon), std::vector<Node*>{n->FindInDescendants("Icon")});
    EXPECT_EQ(ad->RegisteredNodes(Asset::Image), std::vector<Node*>{n->FindInDescendants("ImageOne")});
    // The advertiser, body and call to action all report through the same log line, so 3 is one
    // for each text field.
    EXPECT_EQ(Count(log, "Advertiser_DisplayField register completed"), 3u);
    EXPECT_EQ(Count(log, "Icon_DisplayField register completed"), 1u);
    EXPECT_EQ(Count(log, "UINativeAdView : Icon_DisplayField - Register true "), 1u);
    // The two numbers are the pictures registered and the pictures the ad has. With a destroyed ad
    // the same line reads 0/1.
    EXPECT_EQ(Count(log, "Image_DisplayField register completed 1/1"), 1u);
    // The tap areas cover the fields' rects.
    auto* action = n->FindInDescendants("CallToAction");
    EXPECT_EQ(action->GetComponent<HitBox2D>()->size, Vec2(952, 90));
}

TEST_F(AdsNative, AFieldThatCannotRegisterWarnsAndTheSlotStillShows) {
    Arrange(2);
    UINativeAdView* slot = Slot(-1);
    engine.Step();
    auto ad = loaders()[0]->Succeed(Assets());
    // Registration happens on the slot's next frame, not when the loader answers. Destroying the
    // ad in between lets the slot find a loaded ad that refuses every field.
    ad->Destroy();  // a destroyed ad refuses registrations
    engine.Step();
    EXPECT_TRUE(slot->root->activeSelf());
    EXPECT_EQ(Count(log, "Advertiser_DisplayField register failed"), 3u);
    EXPECT_EQ(Count(log, "UINativeAdView : Icon_DisplayField - Register failed "), 1u);
    EXPECT_EQ(Count(log, "Image_DisplayField register completed 0/1"), 1u);
}

TEST(AdsNativeImage, PictureScaleFollowsItsProportionsUpToPercentMax) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is width divided by height, limited to 4 here: 1200 by 200 would be 6 and is cut
    // to 4, while 1200 by 628 gives about 1.91. A picture without a size gets 1 instead of a
    // division by zero.
    for (const Case& c :
         {Case{1200, 300, 4}, Case{1200, 200, 4}, Case{300, 300, 1}, Case{1200, 628, 1200.f / 628}, Case{0, 0, 1}})
        EXPECT_FLOAT_EQ(ImageOne_DisplayField::ScaleFor(c.w, c.h, 4), c.scale) << c.w << "x" << c.h;
}

TEST_F(AdsNative, AnswersFromTheAddOnsThreadReachTheSlotAndRetriesGoThroughTheMainThread) {
    Arrange(2);
    UINativeAdView* slot = Slot(-1);
    engine.Step();
    ASSERT_EQ(loaders().size(), 1u);
    // The one slot here has no index, so the map for such slots holds a single builder and begin()
    // is the right one.
    auto builder = native().dicObjBuilder.begin()->second;
    EXPECT_TRUE(builder->NativeLoading());

    // Joining at once makes the callback run on another thread yet finish before the checks, so
    // the builder's state can be read here without a race.
    std::thread([loader = loaders()[0]] { loader->Fail({3, "No fill."}); }).join();
    EXPECT_FALSE(builder->NativeLoading());
    EXPECT_EQ(builder->retry(), 1);
    EXPECT_EQ(Count(log, "AdmobNative - HandleNativeAdFailedToLoad - " + builder->ID + " - reson:No fill."), 1u);
    int frames = 0;
    // The limit of 400 keeps a lost retry from looping for ever. The expected count is 120 frames
    // for the two seconds plus one for the dispatcher to run the queued work.
    while (loaders().size() < 2 && frames < 400) {
        engine.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 121, 2) << "2 s on the real-time clock, after the dispatcher's next frame";

    std::shared_ptr<sdk::NativeAd> ad;
    std::thread([&ad, loader = loaders()[1]] { ad = loader->Succeed(Assets()); }).join();
    // A success clears the retry count straight away on the answering thread. The slot's nodes are
    // left alone until its own frame on the main thread.
    EXPECT_EQ(builder->retry(), 0);
    EXPECT_FALSE(slot->NativeAdLoaded()) << "picked up by the slot's next frame";
    engine.Step();
    EXPECT_TRUE(slot->NativeAdLoaded());
    EXPECT_EQ(slot->NativeAd(), ad);
}

// Drawn ------------------------------------------------------------------------------------

TEST(AdsNativeDrawn, AFilledSlotShowsEveryFieldOfTheAd) {
    // The sorting layers are global state shared with other tests, so they are reset before this
    // one starts and again when it has finished.
    SortingLayers::Reset();
    gametest::TempDir data;
    Engine engine(adstest::Config(data.path()));
    auto fakes = sdk::FakeSdks::Install(engine);
    SdlDeviceOptions o;
    o.width = 1080;
    o.height = 1920;
    o.headless = true;
    o.software = true;
    auto device = SdlRenderDevice::Create(o);
    // A machine without a usable device skips the test instead of failing it, since the drawing
    // cannot be checked there.
    if (!device) GTEST_SKIP() << "no headless SDL device";
    auto& render = engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
    // This test does not use the fixture, so it registers the templates itself before looking one
    // up.
    AdsTemplates::Register();
    auto* admob = Instantiate<AdmobManager>(*Templates::Find(AdsTemplates::kAdmobManager));
    ASSERT_TRUE(admob);
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<ui::Canvas>();
    UINativeAdView* slot = NativeAdSlot::Create(canvasNode, -1);
    slot->node().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300});
    // A second slot whose load is left unanswered. It shows that an empty slot draws nothing in
    // the same picture in which the other one is filled.
    UINativeAdView* waiting = NativeAdSlot::Create(canvasNode, 7);
    waiting->node().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -450});
    slot->Show(true);
    waiting->Show(true);
    engine.Step();
    sdk::NativeAdAssets assets = Assets("Garden Notes", "Seeds, soil and a weekly reminder to water them.", "Install");
    assets.icon = Painted(256, 256, {0.95f, 0.75f, 0.2f, 1}, {0.55f, 0.8f, 0.35f, 1});
    assets.images = {Painted(1200, 628, {0.95f, 0.75f, 0.2f, 1}, {0.55f, 0.8f, 0.35f, 1})};
    // Loader 0 is the one for the first slot, which was created and shown before the waiting one.
    fakes.admob.nativeLoaders()[0]->Succeed(assets);
    engine.Run(2);
    ASSERT_TRUE(slot->NativeAdLoaded());

    Image shot = render.Screenshot();
    // The process id in the name keeps test runs going on at the same time from writing to the
    // same file.
    const auto out =
        std::filesystem::temp_directory_path() / ("velumbra_native_slot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(ImageFile::SavePng(shot, out));
    // The card (light) where the filled slot is, nothing where the waiting one is.
    auto at = [&shot](int x, int y) {
        const uint8_t* p = shot.At(x, y);
        // The sum of red, green and blue runs from 0 to 765, so above 700 is nearly white and
        // below 30 nearly black.
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(at(60, 550), 700) << "the filled card, below the icon";
    // Anchored positions count upwards from the middle, while picture rows count downwards. The
    // slot placed at -450 is therefore centred 450 rows below the middle row 960, at row 1410.
    EXPECT_LT(at(60, 960 + 450), 30) << "the waiting slot shows nothing";
    const uint8_t* action = shot.At(100, 901);  // the button, left of its label
    // Blue is byte 2 and red is byte 0. Checking both tells the blue button from the light card,
    // where all three channels are high.
    EXPECT_GT(action[2], 150) << "the call-to-action button is blue";
    EXPECT_LT(action[0], 80);
    // With an error code, remove reports a failure here instead of throwing, so a file that cannot
    // be deleted does not fail the test.
    std::error_code ec;
    std::filesystem::remove(out, ec);
    SortingLayers::Reset();
}
