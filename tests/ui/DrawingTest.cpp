// What the UI draws, read back from a headless SDL device (software renderer).

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/backend/SdlText.h"
#include "engine/core/Log.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Builds small scenes on a 200 x 300 headless screen, takes a frame and compares the pixels with
// boxes and colours worked out by hand. The fixture supplies the device, the canvas and sprite
// makers; a test adds elements under the canvas, changes a component and calls f.Frame() to see
// the result. Pure colours on black let FindColor return the box an element covers, in pixels from
// the top left. The text tests also count how often a label is rendered, since a needless repeat
// leaves no trace in the picture.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class Drawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so no test uses canvas
        // while it is still null.
        if (!f.render) GTEST_SKIP() << "no SDL render device";
        canvas = f.AddCanvas();
    }
    std::shared_ptr<Sprite> SolidSprite(Rgb c) {
        // One colour throughout means stretching the 8 x 8 texture to any size cannot blend in
        // another colour, so the box edges found in the frame are exact.
        return Sprite::Create(f.device->CreateTexture(Solid(8, 8, c), "solid"));
    }
    // 30 x 30: a 10 px green frame round a red centre, borders 10 px, 100 px per unit.
    std::shared_ptr<Sprite> FramedSprite() {
        vel::Image img = Solid(30, 30, kRed);
        // Texels 10..19 in both directions stay red and the rest turn green. The colour change
        // therefore lies exactly on the slice lines given to Sprite::Create below; change the
        // frame width and the borders together.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (x < 10 || y < 10 || x >= 20 || y >= 20) {
                    uint8_t* p = img.At(x, y);
                    p[0] = 0, p[1] = 255, p[2] = 0;
                }
        return Sprite::Create(f.device->CreateTexture(img, "framed"), {0, 0, 30, 30}, {0.5f, 0.5f}, 100,
                              {10, 10, 10, 10});
    }

    // The centre of this screen is pixel (100, 150). An element without an offset spreads evenly
    // around it, so a 100 x 40 image covers x 50..150 and y 130..170. The expected numbers in this
    // suite rest on that size.
    UiFixture f{true, 200, 300};
    Canvas* canvas = nullptr;
};

struct FillCase {
    const char* name;
    FillDirection direction;
    // The upper ends are exclusive: 50 filled pixels starting at x 50 give x1 = 100.
    Box want;  // top-left origin; the image spans x 50..150, y 130..170
};

class FilledImage : public Drawing, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, HalfFillGrowsFromItsSide) {
    const FillCase& c = GetParam();
    // The sprite is made without borders, so both types must cut the same box. Half of 100 px is
    // 50: Right keeps x 50..100 and Left x 100..150. Half of 40 px is 20: Up keeps the lower part,
    // y 150..170, because pixel rows count downwards.
    for (ui::Image::Type type : {ui::Image::Type::Filled, ui::Image::Type::SlicedFilled}) {
        auto* img = UiFixture::AddImage(&canvas->node(), "bar", {}, {100, 40});
        img->SetSprite(SolidSprite(kRed));
        img->SetType(type);
        img->SetFillDirection(c.direction);
        img->SetFillAmount(0.5f);
        const Box b = FindColor(f.Frame(), kRed);
        EXPECT_EQ(b.x0, c.want.x0) << c.name;
        EXPECT_EQ(b.x1, c.want.x1) << c.name;
        EXPECT_EQ(b.y0, c.want.y0) << c.name;
        EXPECT_EQ(b.y1, c.want.y1) << c.name;
        // The bar must go before the next type is drawn, or its red pixels could stand in for an
        // image that drew nothing.
        Destroy(&img->node());
    }
}

INSTANTIATE_TEST_SUITE_P(Drawing, FilledImage,
                         ::testing::Values(FillCase{"Right", FillDirection::Right, {50, 130, 100, 170}},
                                           FillCase{"Left", FillDirection::Left, {100, 130, 150, 170}},
                                           FillCase{"Up", FillDirection::Up, {50, 150, 150, 170}},
                                           FillCase{"Down", FillDirection::Down, {50, 130, 150, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing, FillAmountIsClampedAndZeroDrawsNothing) {
    auto* img = UiFixture::AddImage(&canvas->node(), "bar", {}, {100, 40});
    img->SetSprite(SolidSprite(kRed));
    img->SetType(ui::Image::Type::Filled);
    // Amounts are held to 0..1: -3 is stored as 0 and 7 as 1. The getter shows the stored value,
    // and the frame shows that it is the one used for drawing.
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0);
    EXPECT_TRUE(FindColor(f.Frame(), kRed).empty());
    img->SetFillAmount(7);
    EXPECT_EQ(img->fillAmount(), 1);
    const Box b = FindColor(f.Frame(), kRed);
    EXPECT_EQ(b.width(), 100);
}

// The 10 px borders leave a centre of 80 x 40 px, x 60..140 and y 130..170. Samples at 55 and 145
// sit in the middle of the left and right borders, and those at y 125 and 175 in the middle of the
// upper and lower ones.
TEST_F(Drawing, SlicedKeepsBordersAndFillCutsThem) {
    auto* img = UiFixture::AddImage(&canvas->node(), "panel", {}, {100, 60});  // x 50..150, y 120..180
    img->SetSprite(FramedSprite());
    img->SetType(ui::Image::Type::Sliced);
    vel::Image shot = f.Frame();
    // 10 px borders at every edge whatever the stretch; red inside.
    EXPECT_TRUE(NearUi(PixelAt(shot, 55, 150), kGreen));
    EXPECT_TRUE(NearUi(PixelAt(shot, 145, 150), kGreen));
    EXPECT_TRUE(NearUi(PixelAt(shot, 100, 125), kGreen));
    EXPECT_TRUE(NearUi(PixelAt(shot, 100, 175), kGreen));
    // Six pixels in from two opposite corners of the centre, which is past the blended strip along
    // the border.
    EXPECT_TRUE(NearUi(PixelAt(shot, 66, 136), kRed));
    EXPECT_TRUE(NearUi(PixelAt(shot, 134, 164), kRed));
    // The centre stretches 10 texels over 80 px: filtering blends the last few
    // pixels next to the border, so the red edge is only found within 4 px.
    const Box red = FindColor(shot, kRed);
    EXPECT_NEAR(red.x0, 60, 4);
    EXPECT_NEAR(red.x1, 140, 4);

    img->SetType(ui::Image::Type::SlicedFilled);
    // The cut is measured over the whole 100 px and not over the centre alone: the left border
    // keeps x 50..60, red fills 60..100, and everything from x 100 on disappears, right border
    // included.
    img->SetFillAmount(0.5f);
    shot = f.Frame();
    EXPECT_TRUE(NearUi(PixelAt(shot, 55, 150), kGreen));   // the left end keeps its border
    EXPECT_TRUE(NearUi(PixelAt(shot, 120, 150), kBlack));  // the right half is gone
    EXPECT_NEAR(FindColor(shot, kRed).x1, 100, 1);         // the centre is cut at the middle
    EXPECT_TRUE(NearUi(PixelAt(shot, 98, 150), kRed));

    img->SetType(ui::Image::Type::Sliced);
    // Back to plain Sliced, so the fill amount of 0.5 still stored no longer cuts anything; only
    // the centre is left out.
    img->SetFillCenter(false);
    shot = f.Frame();
    // The hole, inside the edge pixels the rasteriser may share with the borders.
    for (int y = 132; y < 168; ++y)
        for (int x = 62; x < 138; ++x) ASSERT_TRUE(NearUi(PixelAt(shot, x, y), kBlack)) << x << "," << y;
    EXPECT_TRUE(NearUi(PixelAt(shot, 55, 150), kGreen));
}

TEST_F(Drawing, ColourAlphaAndGroupsTint) {
    // The group sits on the canvas node, above the image, so its alpha has to reach the image
    // through the hierarchy.
    auto* group = canvas->node().AddComponent<InputGroup>();
    auto* img = UiFixture::AddImage(&canvas->node(), "box", {}, {40, 40}, Color{0, 0, 1, 1});
    EXPECT_TRUE(NearUi(PixelAt(f.Frame(), 100, 150), kBlue));
    group->alpha = 0.5f;
    // Half of 255 over a black background is about 128; the tolerance of 3 allows for rounding in
    // the blend.
    EXPECT_TRUE(NearUi(PixelAt(f.Frame(), 100, 150), Rgb{0, 0, 128}, 3));
    group->alpha = 1;
    // The group is opaque again, so only the image's own alpha can make it vanish here.
    img->SetAlpha(0);
    EXPECT_TRUE(NearUi(PixelAt(f.Frame(), 100, 150), kBlack));
}

TEST_F(Drawing, RectMaskClipsChildrenAndLaterSiblingsDrawOnTop) {
    auto* view = UiFixture::AddRect(&canvas->node(), "viewport", {}, {60, 60});  // x 70..130, y 120..180
    view->node().AddComponent<RectMask>();
    // Without the mask this image would cover x 10..190 and y 60..240, so the 60 px box checked
    // below can come only from clipping.
    UiFixture::AddImage(&view->node(), "big", {}, {180, 180}, Color{1, 0, 0, 1});
    // Added to the canvas after the viewport and outside its mask. It covers x 90..110 in the
    // middle of the red, which leaves the outer edges of the red box as they were.
    UiFixture::AddImage(&canvas->node(), "over", {0, 0}, {20, 20}, Color{0, 1, 0, 1});
    const vel::Image shot = f.Frame();
    const Box red = FindColor(shot, kRed);
    EXPECT_EQ(red.x0, 70);
    EXPECT_EQ(red.x1, 130);
    EXPECT_EQ(red.y0, 120);
    EXPECT_EQ(red.y1, 180);
    EXPECT_TRUE(NearUi(PixelAt(shot, 100, 150), kGreen));
}

// A list's mask may skip elements wholly outside it: what overhangs into
// the view still shows, an element far outside is not even visited (its
// label is never rasterised) until it moves into view.
TEST_F(Drawing, AMaskSkippingElementsOutsideItStillDrawsWhatReachesIntoIt) {
    auto* view = UiFixture::AddRect(&canvas->node(), "viewport", {}, {60, 60});  // x 70..130, y 120..180
    view->node().AddComponent<RectMask>()->skipChildrenOutside = true;
    // The parent lies wholly outside the view while its child reaches 15 px into it. Judging by
    // the parent's own rectangle alone would lose the child.
    auto* near = UiFixture::AddRect(&view->node(), "near", {45, 0}, {20, 20});              // x 135..155: outside
    UiFixture::AddImage(&near->node(), "overhang", {-20, 0}, {20, 20}, Color{0, 0, 1, 1});  // x 115..135
    auto* far = UiFixture::AddRect(&view->node(), "far", {300, 0}, {20, 20});
    auto* label = UiFixture::AddRect(&far->node(), "label", {}, {20, 20})->node().AddComponent<Text>();
    label->SetText("far");
    label->SetColor(Color{1, 0, 0, 1});
    vel::Image shot = f.Frame();
    const Box blue = FindColor(shot, kBlue);
    EXPECT_EQ(blue.x0, 115);
    // The child runs on to x 135, but the mask ends at 130: skipping elements does not replace
    // clipping them.
    EXPECT_EQ(blue.x1, 130);
    EXPECT_EQ(label->renderCount(), 0);
    // Moving the parent to the middle brings the label into view, and the next frame renders its
    // text for the first time.
    far->SetAnchoredPosition({0, 0});
    shot = f.Frame();
    EXPECT_EQ(label->renderCount(), 1);
    EXPECT_FALSE(FindColor(shot, kRed, 90).empty());
}

TEST_F(Drawing, ScaledCanvasFillsTheScreen) {
    // A 400 x 600 layout on a 200 x 300 screen: factor 0.5.
    canvas->SetScaleFactor(0.5f);
    auto* img = UiFixture::AddImage(&canvas->node(), "corner", {}, {100, 100}, Color{1, 0, 0, 1});
    auto* rt = img->node().GetComponent<RectTransform>();
    // With anchors and pivot both at the upper right corner and no offset, the image's corner
    // meets the canvas's corner. Its 100 units become 50 px, giving x 150..200 and y 0..50.
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    const Box b = FindColor(f.Frame(), kRed);
    EXPECT_EQ(b.x0, 150);
    EXPECT_EQ(b.x1, 200);
    EXPECT_EQ(b.y0, 0);
    EXPECT_EQ(b.y1, 50);
}

TEST_F(Drawing, RawImageShowsARenderTargetLiveAndCameraCanvasFollowsItsCamera) {
    // A camera that draws a camera canvas (a red panel) into a render target.
    auto target = f.device->CreateRenderTexture(100, 100, ColorFormat::RGBA32, DepthFormat::None);
    ASSERT_TRUE(target);
    Node* camNode = Node::Create("CaptureCamera");
    auto* cam = camNode->AddComponent<Camera>();
    cam->targetTexture = target;
    cam->backgroundColor = Color::Black();
    cam->orthographicSize = 5;
    Node* stageUi = Node::Create("StageCanvas");
    auto* stage = stageUi->AddComponent<Canvas>();
    stage->SetRenderMode(CanvasRenderMode::ScreenCamera);
    stage->SetCamera(cam);
    // 50 of the target's 100 units, so the panel fills half of it each way. The raw image shows
    // the target at one pixel per texel from x 50, which puts the panel's left edge at 50 + 25 =
    // 75.
    auto* panel = UiFixture::AddImage(stageUi, "panel", {}, {50, 50}, Color{1, 0, 0, 1});

    // The screen shows the target through a raw image: 100 x 100 at the centre.
    auto* raw = UiFixture::AddRect(&canvas->node(), "photo", {}, {100, 100})->node().AddComponent<RawImage>();
    raw->SetTexture(target);
    vel::Image shot = f.Frame();
    Box b = FindColor(shot, kRed);
    EXPECT_NEAR(b.width(), 50, 1);
    EXPECT_NEAR(b.height(), 50, 1);
    EXPECT_NEAR(b.x0, 75, 1);
    EXPECT_TRUE(NearUi(PixelAt(shot, 20, 20), kBlack));  // the camera canvas is not on the screen itself

    panel->SetColor(Color{0, 0, 1, 1});  // live: the next frame shows the change
    shot = f.Frame();
    EXPECT_NEAR(FindColor(shot, kBlue).width(), 50, 1);
    EXPECT_TRUE(FindColor(shot, kRed).empty());

    // Switching the canvas to a screen camera moves it onto the screen (200 x 300).
    Node* screenCamNode = Node::Create("Main Camera");
    auto* screenCam = screenCamNode->AddComponent<Camera>();
    screenCam->clearFlags = CameraClearFlags::SolidColor;
    screenCam->backgroundColor = Color::Black();
    // The panel would appear at the same place through the raw image, so that has to be hidden for
    // the blue found below to prove that the canvas itself is on the screen.
    raw->node().SetActive(false);
    stage->SetCamera(screenCam);
    shot = f.Frame();
    b = FindColor(shot, kBlue);
    EXPECT_NEAR(b.width(), 50, 1);
    // The canvas now lays out against 200 x 300, so the 50 px panel starts at (200 - 50) / 2 = 75
    // and (300 - 50) / 2 = 125.
    EXPECT_NEAR(b.x0, 75, 1);
    EXPECT_NEAR(b.y0, 125, 1);
}

class TextLabel : public Drawing {};

TEST_F(TextLabel, RendersGlyphsInsideItsRect) {
    auto* rt = UiFixture::AddRect(&canvas->node(), "label", {}, {180, 60});  // x 10..190, y 120..180
    auto* text = rt->node().AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(30);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color{1, 0, 0, 1});
    const Box b = FindColor(f.Frame(), kRed, 90);
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, 10);
    EXPECT_LE(b.x1, 190);
    EXPECT_GE(b.y0, 120);
    EXPECT_LE(b.y1, 180);
    EXPECT_GT(b.width(), 40);  // five glyphs of a 30 px font
    // The middle of the inked box need not be the exact middle of the line, because glyphs carry
    // uneven space at their sides; hence 4 px of play.
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 100, 4);
}

TEST_F(TextLabel, RendersAgainOnlyWhenTheTextOrItsLayoutChanges) {
    auto* rt = UiFixture::AddRect(&canvas->node(), "label", {}, {180, 60});
    auto* text = rt->node().AddComponent<Text>();
    text->SetText("Score 10");
    f.Frame();
    ASSERT_EQ(text->renderCount(), 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        // The steps share one label and the count runs on, so their order matters: a step added in
        // the middle that renders again raises every number after it.
        int renders;  // expected total after the change
    };
    const Step steps[] = {
        {"nothing", [] {}, 1},
        {"same text", [&] { text->SetText("Score 10"); }, 1},
        {"colour",
         [&] {
             text->SetColor(Color{0, 1, 0, 1});
         },
         1},
        {"move",
         [&] {
             rt->SetAnchoredPosition({5, 7});
         },
         1},
        {"scale",
         [&] {
             rt->node().transform().SetLocalScale({1.2f, 1.2f, 1});
         },
         1},
        {"new text", [&] { text->SetText("Score 11"); }, 2},
        {"font size", [&] { text->SetFontSize(20); }, 3},
        {"alignment", [&] { text->SetAlignment(TextAnchor::LowerRight); }, 4},
        {"wrap width",
         [&] {
             rt->SetSizeDelta({150, 60});
         },
         5},
        {"height only",
         [&] {
             // The width stays at 150, so the line breaks cannot change. The text is aligned to
             // the lower edge and may be placed elsewhere, but the picture already rendered
             // serves.
             rt->SetSizeDelta({150, 90});
         },
         5},
    };
    for (const Step& s : steps) {
        s.change();
        f.Frame();
        // A second frame without a change catches a label that renders on every frame: it would
        // add two to the count instead of one.
        f.Frame();
        EXPECT_EQ(text->renderCount(), s.renders) << s.what;
    }
}

TEST_F(TextLabel, WrapsLongTextToTheWidthAndBreaksLines) {
    auto* rt = UiFixture::AddRect(&canvas->node(), "label", {}, {120, 200});
    auto* text = rt->node().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one two three four five six");
    f.Frame();
    // A copy of the wrapped size, kept for comparison after wrapping is switched off.
    const Vec2 wrapped = text->renderedSize();
    EXPECT_LE(wrapped.x, 120);
    text->SetWrap(false);
    f.Frame();
    EXPECT_GT(text->renderedSize().x, 120);
    EXPECT_LT(text->renderedSize().y, wrapped.y);  // one line instead of several
    // Wrapping is still off here, so the second line can come only from the newline in the text.
    text->SetText("a\nb");
    f.Frame();
    EXPECT_GT(text->renderedSize().y, text->PreferredSize().y * 0.99f);
    EXPECT_NEAR(text->PreferredSize().y, text->renderedSize().y, 0.5f);
}

TEST_F(TextLabel, GameFontsAreFoundThroughFontconfig) {
    EXPECT_NE(FindFontFile("Comfortaa").find("Comfortaa"), std::string::npos);
    EXPECT_FALSE(FindFontFile("DejaVu Sans").empty());
    // An unknown family gives an empty path and not some substitute; choosing a replacement is
    // left to the text renderer, as the next test shows.
    EXPECT_TRUE(FindFontFile("No Such Family 42").empty());
}

TEST_F(TextLabel, MissingFontFallsBackAndEmptyTextDrawsNothing) {
    // The capture has to exist before the first frame, since the message is looked for after that
    // frame has rendered the text.
    ScopedLogCapture log;
    auto* rt = UiFixture::AddRect(&canvas->node(), "label", {}, {180, 60});
    auto* text = rt->node().AddComponent<Text>();
    text->SetFont("No Such Family 42");
    text->SetText("Fallback");
    text->SetColor(Color{1, 0, 0, 1});
    EXPECT_FALSE(FindColor(f.Frame(), kRed, 90).empty());
    EXPECT_TRUE(log.Contains("SdlText: font family 'No Such Family 42' not found; using DejaVu Sans"));
    // Emptying a label that has already been drawn must also remove its earlier picture.
    text->SetText("");
    EXPECT_TRUE(FindColor(f.Frame(), kRed, 90).empty());
}

}  // namespace
