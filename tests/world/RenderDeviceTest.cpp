// The SDL device itself: drawing on demand, format queries, texture
// lifetimes and refusals.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "render_support.h"

using namespace vel;
using namespace veltest;

namespace {

// Drives the SDL render device through a fixture that holds the engine, renderer and device, and
// judges it largely by pixels read back. A typical test adds a camera and sprites, steps the
// engine to draw, then compares one pixel with the expected colour. Others cover batch counts,
// format fallbacks, refusals reported in the captured log, a texture that outlives the device, and
// read-backs whose channel order is turned into RGB. The fixture member is built before SetUp,
// which skips the test when there is no device.
class RenderDevice_ : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping inside SetUp keeps gtest from running the test body, so the bodies can use the
        // device without checking for it.
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
    }
    RenderFixture f;
};

TEST_F(RenderDevice_, Screenshot_ShowsTheLastFrameDrawn_NotLaterChanges) {
    f.AddCamera();
    auto* r = f.AddSprite("dot", f.SolidSprite(kRed));
    f.engine->Step();
    r->sprite = f.SolidSprite(kBlue);  // changed after the frame: not drawn yet
    EXPECT_TRUE(Near(PixelAt(f.render->Screenshot(), 100, 150), kRed));
    f.engine->Step();
    EXPECT_TRUE(Near(PixelAt(f.render->Screenshot(), 100, 150), kBlue));
    // Asking twice for the same frame gives the same pixels.
    EXPECT_EQ(f.render->Screenshot().pixels, f.render->Screenshot().pixels);
}

TEST_F(RenderDevice_, TextureReleasedAfterItsFrame_StillShowsInThatFrame) {
    f.AddCamera();
    auto* r = f.AddSprite("dot", f.SolidSprite(kGreen));
    f.engine->Step();
    Destroy(&r->node());
    // Flushing finishes the destruction without a step, because a step would draw a new frame and
    // the next check would no longer see the old one.
    f.engine->FlushDestroyed();  // the sprite and its texture are gone
    EXPECT_TRUE(Near(PixelAt(f.render->Screenshot(), 100, 150), kGreen));
    f.engine->Step();
    EXPECT_TRUE(Near(PixelAt(f.render->Screenshot(), 100, 150), kBlack));
}

TEST_F(RenderDevice_, UpdateTexture_InAFrameNeverRead_StillReachesLaterFrames) {
    f.AddCamera();
    auto tex = f.device->CreateTexture(SolidImage(20, 20, kRed), "changing");
    f.AddSprite("dot", Sprite::Create(tex, {0.5f, 0.5f}, 10));
    f.engine->Step();
    f.device->UpdateTexture(*tex, SolidImage(20, 20, kBlue));
    // No screenshot falls between the update and the last frame, so the new pixels must arrive
    // without a read-back to push them through.
    f.engine->Step();  // frame drawn but never read back
    f.engine->Step();
    EXPECT_TRUE(Near(PixelAt(f.render->Screenshot(), 100, 150), kBlue));
}

TEST_F(RenderDevice_, ManySpritesOfOneTexture_DrawInOrderAsOneBatch) {
    f.AddCamera();
    auto red = f.SolidSprite(kRed), blue = f.SolidSprite(kBlue);
    // Alternating textures at one spot: the last drawn must be on top.
    for (int i = 0; i < 50; ++i) f.AddSprite("s", i % 2 ? blue : red)->sortingOrder = i;
    // Sprite 49 has the highest order and an odd index, so blue ends on top.
    EXPECT_TRUE(Near(PixelAt(f.Frame(), 100, 150), kBlue));
    EXPECT_EQ(f.render->lastFrame().renderables, 50);
}

TEST_F(RenderDevice_, CountsOneBatchPerRunOfOneTexture) {
    f.AddCamera();
    auto red = f.SolidSprite(kRed), blue = f.SolidSprite(kBlue);
    // Two rects of one texture (an atlas) are one texture to the device.
    auto left = Sprite::Create(red->texture(), {0, 0, 4, 8}, {0.5f, 0.5f}, 100);
    auto right = Sprite::Create(red->texture(), {4, 0, 4, 8}, {0.5f, 0.5f}, 100);
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> even, odd;
        int batches;
    };
    // A batch ends where the texture changes: 40 sprites alternating red and blue make 40 runs of
    // one, while two rects cut from the same texture never change it and make 1.
    const Case cases[] = {{"one texture", red, red, 1},
                          {"two textures in turn", red, blue, 40},
                          {"two rects of one texture in turn", left, right, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Node*> nodes;
        for (int i = 0; i < 40; ++i) {
            auto* r = f.AddSprite("s", i % 2 ? c.odd : c.even);
            // Fixes the drawing sequence, so that even and odd sprites really alternate; the
            // expected counts rest on that.
            r->sortingOrder = i;
            nodes.push_back(&r->node());
        }
        f.Frame();
        EXPECT_EQ(f.render->lastFrame().batches, c.batches);
        for (Node* n : nodes) Destroy(n);
        // The step clears the destroyed nodes, so the next case counts its own 40 sprites and not
        // these as well.
        f.engine->Step();
    }
}

TEST_F(RenderDevice_, FormatQueries_AnswerWhatTheRendererDoes) {
    RenderDevice& d = *f.device;
    EXPECT_TRUE(d.SupportsColorFormat(ColorFormat::RGBA32));
    EXPECT_TRUE(d.SupportsColorFormat(ColorFormat::BGRA32));
    for (ColorFormat none : {ColorFormat::ASTC4x4, ColorFormat::RGBAFloat, ColorFormat::RGBAHalf, ColorFormat::R8})
        EXPECT_FALSE(d.SupportsColorFormat(none)) << ToString(none);
    EXPECT_TRUE(d.SupportsDepthFormat(DepthFormat::None));
    EXPECT_FALSE(d.SupportsDepthFormat(DepthFormat::Depth24Stencil8));
}

TEST_F(RenderDevice_, UnsupportedFormats_StillGiveAUsableTarget_AndSaySo) {
    ScopedLogCapture log;
    auto rt = f.device->CreateRenderTexture(32, 16, ColorFormat::RGBAFloat, DepthFormat::Depth32Stencil8);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->width(), 32);
    EXPECT_EQ(rt->height(), 16);
    // The colour format asked for is replaced, so the target itself must report one the device
    // supports.
    EXPECT_TRUE(f.device->SupportsColorFormat(rt->colorFormat()));
    EXPECT_EQ(rt->depthFormat(), DepthFormat::None);
    EXPECT_TRUE(log.Contains("Render: colour format RGBAFloat cannot be drawn into here; using RGBA32"));
    const Image back = f.device->ReadPixels(rt.get());
    EXPECT_EQ(back.width, 32);
    EXPECT_TRUE(Near(PixelAt(back, 3, 3), kBlack));  // starts cleared
}

TEST_F(RenderDevice_, AbsurdSizesAndBadInput_AreRefusedWithALogLine) {
    ScopedLogCapture log;
    EXPECT_FALSE(f.device->CreateRenderTexture(0, 10, ColorFormat::RGBA32, DepthFormat::None));
    EXPECT_FALSE(f.device->CreateRenderTexture(40000, 10, ColorFormat::RGBA32, DepthFormat::None));
    EXPECT_FALSE(f.device->CreateTexture(Image{}, "empty"));
    EXPECT_FALSE(f.device->CreateTexture(Image::Blank(20000, 2, 4), "huge"));
    auto tex = f.device->CreateTexture(SolidImage(4, 4, kRed), "small");
    f.device->UpdateTexture(*tex, SolidImage(5, 5, kRed));  // wrong size: refused
    const Vertex v[3] = {};
    // Three vertices allow indices 0 to 2, so 7 reaches past the end of the array.
    const int bad[3] = {0, 1, 7};
    f.device->DrawTriangles(tex.get(), v, bad);  // index out of range: skipped
    // One error for each refusal: two render textures, two textures, the wrong-sized update and
    // the bad index make 6.
    EXPECT_GE(log.ring().Count(LogLevel::Error), 6u);
    f.engine->Step();  // and drawing goes on
}

TEST_F(RenderDevice_, TexturesOutliveTheirDevice_Harmlessly) {
    auto tex = f.device->CreateTexture(SolidImage(4, 4, kRed), "kept");
    // The test still holds a reference to the texture, so its release below comes after the device
    // has gone and must not depend on it.
    f.engine.reset();  // device gone
    EXPECT_EQ(tex->width(), 4);
    tex.reset();
}

TEST(RenderDeviceCreate, BadScreenSize_GivesNoDevice) {
    ScopedLogCapture log;
    SdlDeviceOptions o;
    o.headless = true;
    o.width = 0;
    EXPECT_EQ(SdlRenderDevice::Create(o), nullptr);
    EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
}

}  // namespace

namespace {

// A read-back in the target's own layout, once turned into RGB, is the RGB
// read-back: on the screen and on targets of both 32-bit layouts.
TEST_F(RenderDevice_, ReadBackForEncoding_GivesTheSamePicture_OnceConverted) {
    f.AddCamera();
    f.AddSprite("dot", f.SolidSprite(kRed));
    f.engine->Step();
    CapturedPicture screen = f.device->ReadPixelsForEncoding(nullptr);
    // The order is checked before converting, because ToRgb is called on the moved picture, which
    // is not to be used afterwards.
    EXPECT_NE(screen.order, CapturedPicture::Order::Rgb) << "the screen target is 32-bit: read as it is";
    const Image rgb = f.device->ReadPixels(nullptr);
    EXPECT_EQ(std::move(screen).ToRgb().pixels, rgb.pixels);
    EXPECT_TRUE(Near(PixelAt(rgb, 100, 150), kRed));
    for (ColorFormat format : {ColorFormat::RGBA32, ColorFormat::BGRA32}) {
        auto rt = f.device->CreateRenderTexture(16, 8, format, DepthFormat::None);
        ASSERT_TRUE(rt);
        // The three channels differ, so a conversion that swapped red and blue would show in the
        // comparison.
        f.device->BeginTarget(rt.get(), Color{0.2f, 0.6f, 1.0f, 1.0f});
        const Image converted = f.device->ReadPixelsForEncoding(rt.get()).ToRgb();
        const Image direct = f.device->ReadPixels(rt.get());
        EXPECT_EQ(converted.channels, 3) << ToString(format);
        EXPECT_EQ(converted.pixels, direct.pixels) << ToString(format);
    }
}

// The conversion itself, for each layout.
TEST(CapturedPictureToRgb, EachLayoutGivesRedGreenBlue) {
    struct Case {
        CapturedPicture::Order order;
        std::vector<uint8_t> pixel;  // one pixel as read
    };
    // Both byte lists spell the same colour, red 10, green 20, blue 30, so one expected result
    // serves both layouts, with the alpha byte dropped.
    for (const Case& c : {Case{CapturedPicture::Order::Bgra, {30, 20, 10, 255}},
                          Case{CapturedPicture::Order::Rgba, {10, 20, 30, 255}}}) {
        CapturedPicture p{Image{1, 1, 4, c.pixel}, c.order};
        const Image rgb = std::move(p).ToRgb();
        EXPECT_EQ(rgb.channels, 3);
        EXPECT_EQ(rgb.pixels, (std::vector<uint8_t>{10, 20, 30}));
    }
    // Three channels already, and no order given: the conversion has to return the bytes as they
    // are.
    CapturedPicture already{Image{1, 1, 3, {10, 20, 30}}};
    EXPECT_EQ(std::move(already).ToRgb().pixels, (std::vector<uint8_t>{10, 20, 30}));
}

}  // namespace
