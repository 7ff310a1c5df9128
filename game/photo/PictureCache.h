#pragma once
// PictureCache: the decoded pictures of a list of saved files, by position,
// for a list that shows a few positions at a time (the collection browser,
// the collection popup). Main thread only; no scene needed.
//
// - Request(position, path, maxSize) starts one load through the loader,
//   unless the position is cached, failed since the last KeepUnchanged or Clear, or already
//   loading; the load is returned to be awaited (null when none started).
//   Every started load counts in decodesStarted().
// - Finish(position, path, namedNow, load) takes a load that has ended: a
//   cancelled load, or one whose position names another file now
//   (`namedNow`, after a new listing), is Stale; a load without a texture
//   marks the position failed (asked again only after KeepUnchanged or
//   Clear); otherwise the picture is kept under the position (Loaded; a
//   position already holding one keeps the one it has).
// - CancelExcept(shown) stops the loads of positions not in `shown` that can
//   be stopped and have not ended (the load's `cancelled` is set, then its
//   `cancel` called); they are forgotten, so a position coming back is
//   asked for again. A load without `cancel` runs to its end.
// - Trim(shown): past `budgetBytes` (RGBA bytes of the cached pictures), the
//   pictures farthest from the middle of `shown` are dropped first; shown
//   ones are always kept, even past the budget.
// - KeepUnchanged(before, now): a new listing of the files; the pictures of
//   positions whose file is not the same as before are dropped, and the
//   loads and failures are forgotten (the next show asks again).

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// One picture being fetched: `done` once it has ended, with a texture or an error.
// A loader that can stop a picture still on its way sets `cancel`.
struct CollectionPictureLoad {
    bool done = false;
    std::shared_ptr<vel::Texture> texture;
    std::string error;
    std::function<void()> cancel;
    bool cancelled = false;  // set by the cache before it calls `cancel`
};

class PictureCache {
  public:
    using Loader = std::function<std::shared_ptr<CollectionPictureLoad>(const std::string& path, int maxSize)>;
    enum class Outcome { Stale, Failed, Loaded };

    // Bytes of decoded pictures kept (RGBA) before Trim drops any.
    size_t budgetBytes = size_t(48) << 20;

    std::shared_ptr<vel::Sprite> Find(int position) const;
    bool Has(int position) const { return pictures_.count(position) > 0; }
    bool Failed(int position) const { return failed_.count(position) > 0; }
    bool Loading(int position) const { return loading_.count(position) > 0; }
    bool empty() const { return pictures_.empty(); }
    size_t size() const { return pictures_.size(); }

    // Starts a load of `path` for `position` (see above); a loader that gives
    // nothing gives an ended load with an error.
    std::shared_ptr<CollectionPictureLoad> Request(int position, const std::string& path, int maxSize,
                                                   const Loader& loader);
    // Takes an ended load (see above); `sprite` is the picture kept when Loaded.
    Outcome Finish(int position, const std::string& path, const std::string& namedNow,
                   const std::shared_ptr<CollectionPictureLoad>& load, std::shared_ptr<vel::Sprite>* sprite = nullptr);
    void Put(int position, std::shared_ptr<vel::Sprite> sprite);
    void CancelExcept(const std::set<int>& shown);
    void Trim(const std::set<int>& shown);
    void KeepUnchanged(const std::vector<std::string>& before, const std::vector<std::string>& now);
    // Forgets every picture, load and failure (loads that can be stopped are stopped).
    void Clear();

    size_t Bytes() const;
    int decodesStarted() const { return decodesStarted_; }
    int loadsUnderWay() const { return static_cast<int>(loading_.size()); }

    static size_t BytesOf(const std::shared_ptr<vel::Sprite>& sprite);

  private:
    std::map<int, std::shared_ptr<vel::Sprite>> pictures_;
    std::map<int, std::shared_ptr<CollectionPictureLoad>> loading_;
    std::set<int> failed_;
    int decodesStarted_ = 0;
};
