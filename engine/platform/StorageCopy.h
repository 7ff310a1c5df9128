#pragma once
// StorageCopy: what becomes of the copy of the data folder that a platform
// keeps beyond the program's own files. In the browser the game's files live
// in memory and the page copies the folder to IndexedDB after every write; the
// browser may refuse that copy (its quota full, storage denied for the site).
// The desktop writes its files straight to disk and reports nothing here.
//
// - Report(kept, reason, reading): from any thread; false when a copy was
//   refused (the files stay as the game wrote them, in memory, and go with
//   the next copy that succeeds), true when a copy succeeded after a
//   refusal. `reading`: the folder could not be read in at the start; the
//   platform then keeps the run's files in memory only and never writes them
//   over the stored copy.
// - Deliver(): hands what was reported since the last call to the
//   listeners, in order, on the calling thread. The Platform calls it at the
//   start of every frame (its Input hook), so listeners run on the main
//   thread between components, never inside a browser callback.
// - refusing(): the last delivered report was a refusal; last() is that
//   report (a kept one before any).
// - Subscribe(listener) gives an id for Unsubscribe; a listener may
//   subscribe or unsubscribe others while it runs (it sees a snapshot).

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vel::platform {

class StorageCopy {
  public:
    struct Outcome {
        bool kept = true;
        std::string reason;    // the browser's words for a refusal; empty when kept
        bool reading = false;  // the refusal was of the read at the start
    };
    using Listener = std::function<void(const Outcome&)>;

    void Report(bool kept, std::string reason = {}, bool reading = false);
    void Deliver();
    bool refusing() const { return !last_.kept; }
    const Outcome& last() const { return last_; }

    int Subscribe(Listener listener);
    void Unsubscribe(int id);

  private:
    std::mutex mutex_;
    std::vector<Outcome> reported_;  // guarded by mutex_
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    Outcome last_;
};

}  // namespace vel::platform
