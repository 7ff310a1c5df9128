/*
 * Keeps decoded pictures by list position and tracks the loads that will supply them. A position
 * moves from Request to loading, then through Finish to either cached or failed; Finish must be
 * called for each ended load, as the cache does not watch for completion itself. Memory is limited
 * only when the owner calls Trim with the positions in view.
 */
#include "game/photo/PictureCache.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

std::shared_ptr<vel::Sprite> PictureCache::Find(int position) const {
    const auto it = pictures_.find(position);
    return it == pictures_.end() ? nullptr : it->second;
}

std::shared_ptr<CollectionPictureLoad> PictureCache::Request(int position, const std::string& path, int maxSize,
                                                             const Loader& loader) {
    if (Has(position) || Failed(position) || Loading(position)) return nullptr;
    ++decodesStarted_;
    std::shared_ptr<CollectionPictureLoad> load = loader ? loader(path, maxSize) : nullptr;
    if (!load) {
        load = std::make_shared<CollectionPictureLoad>();
        load->done = true;
        load->error = "no loader for " + path;
    }
    // Even a load that has already ended is recorded here, and stays counted as under way until
    // Finish takes it.
    loading_[position] = load;
    return load;
}

PictureCache::Outcome PictureCache::Finish(int position, const std::string& path, const std::string& namedNow,
                                           const std::shared_ptr<CollectionPictureLoad>& load,
                                           std::shared_ptr<vel::Sprite>* sprite) {
    if (!load || load->cancelled) return Outcome::Stale;
    // The pointer comparison protects a newer load: after KeepUnchanged the position may have been
    // requested again, and an older result must not remove that entry.
    if (const auto it = loading_.find(position); it != loading_.end() && it->second == load) loading_.erase(it);
    // The list may have been listed again meanwhile: only a position still naming this file is filled.
    if (namedNow != path) return Outcome::Stale;
    if (!load->texture) {
        failed_.insert(position);
        return Outcome::Failed;
    }
    auto made = vel::Sprite::Create(load->texture, {0.5f, 0.5f});
    if (!made) return Outcome::Stale;
    made->SetName(path);
    auto [kept, added] = pictures_.emplace(position, std::move(made));
    if (sprite) *sprite = kept->second;
    return Outcome::Loaded;
}

void PictureCache::Put(int position, std::shared_ptr<vel::Sprite> sprite) {
    if (sprite) pictures_[position] = std::move(sprite);
}

void PictureCache::CancelExcept(const std::set<int>& shown) {
    for (auto it = loading_.begin(); it != loading_.end();) {
        CollectionPictureLoad& load = *it->second;
        // Ended loads are left in place because Finish still has to collect their result.
        if (shown.count(it->first) || !load.cancel || load.done) {
            ++it;
            continue;
        }
        // Set before the call, so if cancelling reports back at once, Finish already sees the load
        // as stale.
        load.cancelled = true;
        load.cancel();
        it = loading_.erase(it);
    }
}

size_t PictureCache::BytesOf(const std::shared_ptr<vel::Sprite>& sprite) {
    const vel::Texture* t = sprite ? sprite->texture().get() : nullptr;
    // Four bytes a pixel: 288 x 512 counts as 589,824 bytes.
    return t ? size_t(t->width()) * size_t(t->height()) * 4 : 0;
}

size_t PictureCache::Bytes() const {
    size_t bytes = 0;
    for (const auto& [i, sprite] : pictures_) bytes += BytesOf(sprite);
    return bytes;
}

void PictureCache::Trim(const std::set<int>& shown) {
    size_t bytes = Bytes();
    if (bytes <= budgetBytes) return;
    // Shown positions 4 to 9 give centre 6. Position 20 is then 14 away and position 0 only 6, so
    // 20 is dropped first.
    const int centre = shown.empty() ? 0 : (*shown.begin() + *shown.rbegin()) / 2;
    std::vector<std::pair<int, int>> far;  // (distance from the shown rows, position)
    for (const auto& [i, sprite] : pictures_)
        if (!shown.count(i)) far.emplace_back(std::abs(i - centre), i);
    std::sort(far.begin(), far.end(), std::greater<>());
    for (const auto& [distance, i] : far) {
        if (bytes <= budgetBytes) break;
        auto it = pictures_.find(i);
        bytes -= BytesOf(it->second);
        pictures_.erase(it);
    }
}

void PictureCache::KeepUnchanged(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const int i = it->first;
        // Files are compared position by position: going from a, b, c to a, c keeps only position
        // 0, since c has moved.
        const bool same = i >= 0 && i < static_cast<int>(before.size()) && i < static_cast<int>(now.size()) &&
                          before[size_t(i)] == now[size_t(i)];
        it = same ? std::next(it) : pictures_.erase(it);
    }
    loading_.clear();
    failed_.clear();
}

void PictureCache::Clear() {
    // Has to come before loading_ is cleared, which would discard the cancel functions.
    CancelExcept({});
    loading_.clear();
    failed_.clear();
    pictures_.clear();
}
