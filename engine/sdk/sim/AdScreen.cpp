/*
 * Keeps the simulated ads that lie over the game: a list of views, and at most one full-screen ad
 * above them. Callers add and fill views, pass in pointer events, and call Tick with the current
 * time to grant rewards, refresh the caption and close the ad. Changes to what is drawn raise
 * version_, which can be compared to spot a stale picture. pressed_ ties a release to its press: 0
 * is none, -1 the close button, otherwise a surface id.
 */
#include "engine/sdk/sim/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vel::sdk {

AdScreen::AdScreen(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

int AdScreen::AddView(AdSurfaceKind kind, std::string network, std::string format, RectI rect,
                      std::function<void()> onClicked) {
    View v;
    // Views and full-screen ads draw from one counter, so an id held in pressed_ can't mean two
    // surfaces.
    v.surface.id = nextId_++;
    v.surface.kind = kind;
    v.surface.network = std::move(network);
    v.surface.format = std::move(format);
    v.surface.rect = rect;
    v.onClicked = std::move(onClicked);
    views_.push_back(std::move(v));
    ++version_;
    // Read back from the list because v has been moved from.
    return views_.back().surface.id;
}

AdScreen::View* AdScreen::FindMutable(int id) {
    for (auto& v : views_)
        if (v.surface.id == id) return &v;
    return nullptr;
}

const AdSurface* AdScreen::FindView(int id) const {
    for (auto& v : views_)
        if (v.surface.id == id) return &v.surface;
    return nullptr;
}

void AdScreen::SetViewRect(int id, RectI rect) {
    // Unknown ids are ignored, so a late call for a removed view does nothing.
    if (auto* v = FindMutable(id)) {
        v->surface.rect = rect;
        ++version_;
    }
}

void AdScreen::SetViewVisible(int id, bool visible) {
    if (auto* v = FindMutable(id); v && v->surface.visible != visible) {
        v->surface.visible = visible;
        ++version_;
    }
}

void AdScreen::SetViewFilled(int id, bool filled, int creative) {
    if (auto* v = FindMutable(id)) {
        v->surface.filled = filled;
        v->surface.creative = creative;
        ++version_;
    }
}

void AdScreen::RemoveView(int id) {
    if (std::erase_if(views_, [id](const View& v) { return v.surface.id == id; }) > 0) ++version_;
    // Forgets a press on the removed view, so its release is not treated as the ad's.
    if (pressed_ == id) pressed_ = 0;
}

bool AdScreen::OpenFullScreen(FullScreenRequest request, double now) {
    // A second ad is refused while one is open, and none of its callbacks will run.
    if (full_) return false;
    Full f;
    f.surface.id = nextId_++;
    f.surface.kind = AdSurfaceKind::FullScreen;
    // Copied, not moved, because the whole request is moved into f further down.
    f.surface.network = request.network;
    f.surface.format = request.format;
    f.surface.rect = {0, 0, width_, height_};
    f.surface.visible = true;
    f.surface.filled = true;
    f.surface.creative = request.creative;
    f.request = std::move(request);
    f.openedAt = now;
    full_ = std::move(f);
    // CaptionAt reads full_, so this has to follow the assignment.
    full_->surface.caption = CaptionAt(now);
    // A press begun on a view before the ad opened must not end as a click on it.
    pressed_ = 0;
    ++version_;
    return true;
}

void AdScreen::CloseFullScreen() {
    if (!full_) return;
    // Taken out first because the reset destroys the request. It runs last, with the screen
    // already free, so the callback may open the next ad at once.
    auto onClosed = std::move(full_->request.onClosed);
    full_.reset();
    pressed_ = 0;
    ++version_;
    if (onClosed) onClosed();
}

RectI AdScreen::closeButton() const {
    // A round button in the top-right corner, sized for a thumb on a phone.
    const int size = std::max(48, width_ / 9);
    const int margin = size / 3;
    return {width_ - margin - size, margin, size, size};
}

// Right and bottom edges are outside, so a point on the border of two touching rectangles belongs
// to one of them.
bool AdScreen::Inside(RectI r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

bool AdScreen::PointerDown(Vec2 p) {
    if (full_) {
        pressed_ = Inside(closeButton(), p) ? -1 : full_->surface.id;
        return true;
    }
    // Goes backwards because later views are drawn on top, so the topmost one gets the press.
    for (auto it = views_.rbegin(); it != views_.rend(); ++it)
        if (it->surface.visible && it->surface.filled && Inside(it->surface.rect, p)) {
            pressed_ = it->surface.id;
            return true;
        }
    pressed_ = 0;
    return false;
}

bool AdScreen::PointerUp(Vec2 p) {
    // Cleared before any callback runs, so each press is used up by one release.
    const int pressed = std::exchange(pressed_, 0);
    if (full_) {
        if (pressed == -1 && Inside(closeButton(), p)) {
            CloseFullScreen();
        } else if (pressed == full_->surface.id && !Inside(closeButton(), p)) {
            // Called through a copy, since the callback may close the ad and destroy the stored
            // function while it runs.
            if (auto click = full_->request.onClicked) click();
        }
        return true;
    }
    if (pressed <= 0) return false;
    if (auto* v = FindMutable(pressed); v && v->surface.visible && Inside(v->surface.rect, p)) {
        if (auto click = v->onClicked) click();
        return true;
    }
    // A press that began on a view still counts as taken when released elsewhere, but causes no
    // click.
    return pressed != 0;
}

bool AdScreen::BlocksPointer(Vec2 p) const {
    if (full_) return true;
    return std::any_of(views_.begin(), views_.end(), [&](const View& v) {
        return v.surface.visible && v.surface.filled && Inside(v.surface.rect, p);
    });
}

std::string AdScreen::CaptionAt(double now) const {
    if (!full_) return {};
    const double elapsed = now - full_->openedAt;
    std::string caption;
    if (full_->request.rewardAfter > 0) {
        // Rounded up for display: 4.2 seconds left reads "Reward in 5 s". The tiny 1e-9 keeps a
        // rounding error just above 3 from showing as 4.
        const double left = full_->request.rewardAfter - elapsed;
        caption =
            left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s" : "Reward earned";
    }
    if (full_->request.autoClose > 0) {
        // With a reward after 5, closing after 10 and 2 seconds gone, the caption is "Reward in 3
        // s - Closes in 8 s".
        const int left = std::max(0, static_cast<int>(std::ceil(full_->request.autoClose - elapsed - 1e-9)));
        caption += (caption.empty() ? "" : " - ") + ("Closes in " + std::to_string(left) + " s");
    }
    return caption;
}

void AdScreen::Tick(double now) {
    if (!full_) return;
    const double elapsed = now - full_->openedAt;
    // Comes before the closing check, so an ad due for both in one tick pays out first.
    if (full_->request.rewardAfter > 0 && !full_->rewarded && elapsed >= full_->request.rewardAfter - 1e-9) {
        // Set before the callback, so the reward is granted once even if the callback leads back
        // into Tick.
        full_->rewarded = true;
        if (auto reward = full_->request.onRewarded) reward();
        // The callback may have closed the ad, and the lines below read full_.
        if (!full_) return;
    }
    if (full_->request.autoClose > 0 && elapsed >= full_->request.autoClose - 1e-9) {
        CloseFullScreen();
        return;
    }
    // Compared first so that version_ rises when the shown text changes, not on every tick.
    if (auto caption = CaptionAt(now); caption != full_->surface.caption) {
        full_->surface.caption = caption;
        ++version_;
    }
}

// Ordered from bottom to top. The pointers lead into views_ and full_, so use them before adding
// or removing a view or closing the ad.
std::vector<const AdSurface*> AdScreen::DrawList() const {
    std::vector<const AdSurface*> out;
    for (auto& v : views_)
        if (v.surface.visible && v.surface.filled) out.push_back(&v.surface);
    if (full_) out.push_back(&full_->surface);
    return out;
}

}  // namespace vel::sdk
