#pragma once
// AdScreen: what the simulated ad networks put on the phone's screen — banner
// strips and MREC boxes where their views are, and at most one full-screen
// ad (interstitial, app-open, rewarded) over everything, with a close button.
//
// This is the model: rectangles, visibility, captions, the close button and
// the pointer. AdScreenRenderer draws it; the SDK host feeds it the frame's
// pointer and time.
//
// - Coordinates are virtual-screen pixels, origin top-left.
// - A full-screen ad closes when the close button is pressed and released,
//   or by itself `autoClose` seconds after it opened (0: never). A press and
//   release elsewhere on it is a click on the ad.
// - A rewarded full-screen ad earns its reward after `rewardAfter` seconds
//   on screen; closing it earlier forfeits the reward.
// - While a full-screen ad is open it takes every pointer event; a visible,
//   filled view takes those inside its rectangle (BlocksPointer).
// - Callbacks run on the main thread, inside PointerUp, Tick or CloseFullScreen.
// - version() changes whenever anything drawn changes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace vel::sdk {

enum class AdSurfaceKind { FullScreen, Banner, MRec };

struct AdSurface {
    int id = 0;
    AdSurfaceKind kind = AdSurfaceKind::Banner;
    std::string network;  // "AdMob", "AppLovin MAX"
    std::string format;   // "Interstitial", "Banner", ...
    RectI rect;
    bool visible = false;
    bool filled = false;  // holds an ad (an empty view draws nothing)
    int creative = 0;     // which sample creative it shows
    std::string caption;  // the changing line ("Reward in 2 s", ...)
};

class AdScreen {
  public:
    struct FullScreenRequest {
        std::string network, format;
        int creative = 0;
        double rewardAfter = 0;  // 0: not a rewarded ad
        double autoClose = 0;    // 0: only the close button closes it
        std::function<void()> onClosed, onClicked, onRewarded;
    };

    AdScreen(int screenWidth, int screenHeight);

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // Views ------------------------------------------------------------------
    // A view starts hidden and empty; the id names it in later calls.
    int AddView(AdSurfaceKind kind, std::string network, std::string format, RectI rect,
                std::function<void()> onClicked = {});
    void SetViewRect(int id, RectI rect);
    void SetViewVisible(int id, bool visible);
    void SetViewFilled(int id, bool filled, int creative);
    void RemoveView(int id);
    const AdSurface* FindView(int id) const;

    // Full screen ------------------------------------------------------------
    // False (nothing opens) when one is already open.
    bool OpenFullScreen(FullScreenRequest request, double now);
    bool fullScreenOpen() const { return full_.has_value(); }
    const AdSurface* fullScreen() const { return full_ ? &full_->surface : nullptr; }
    // As the close button: closes and calls onClosed. Nothing when none is open.
    void CloseFullScreen();
    RectI closeButton() const;

    // Pointer (screen pixels, origin top-left). True when the ad takes it.
    bool PointerDown(Vec2 p);
    bool PointerUp(Vec2 p);
    bool BlocksPointer(Vec2 p) const;

    // Rewards, auto close and captions at time `now`.
    void Tick(double now);

    // Visible, filled surfaces in drawing order (views, then the full-screen ad).
    std::vector<const AdSurface*> DrawList() const;
    int version() const { return version_; }

  private:
    struct Full {
        AdSurface surface;
        FullScreenRequest request;
        double openedAt = 0;
        bool rewarded = false;
    };
    struct View {
        AdSurface surface;
        std::function<void()> onClicked;
    };
    View* FindMutable(int id);
    static bool Inside(RectI r, Vec2 p);
    std::string CaptionAt(double now) const;

    int width_, height_;
    std::vector<View> views_;
    std::optional<Full> full_;
    int nextId_ = 1;
    int version_ = 0;
    // Where the current press started: 0 none, -1 the close button, else a surface id.
    int pressed_ = 0;
};

}  // namespace vel::sdk
