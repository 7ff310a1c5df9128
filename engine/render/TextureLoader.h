#pragma once
// TextureLoader: pictures from files onto the drawing device without
// stalling a frame. The engine service installed with the RenderSystem:
//
//   auto* loader = Engine::Get().Service<vel::TextureLoader>();
//   load_ = loader->Load(path, 512, [this](const vel::TextureLoad& l) {
//       if (l.ok()) image->texture = l.texture(); else Log::Warning(l.error());
//   });
//   // or, in a routine:  co_await vel::WaitUntil{[load] { return load->done(); }};
//
// - The file is read and decoded on a worker thread (a small pool, started
//   by the first request); with maxSize > 0 it is reduced so that neither
//   side exceeds maxSize, aspect kept (0 = full size; a picture larger
//   than the device accepts is always reduced to fit it). A "file://"
//   prefix is accepted.
// - The texture is made on the main thread in the Input phase of a later
//   frame (never inside Load), then the handle reads done() and the callback
//   runs, on the main thread. At most maxUploadsPerFrame pictures are
//   uploaded in one frame; the rest wait for the next.
// - A missing, unreadable or damaged file: done(), !ok(), error() says why
//   (also logged); the callback runs all the same.
// - Keep the handle while the answer is wanted: a request whose handle is
//   dropped (abandoned) or cancelled never calls back and its decode is
//   skipped if it has not started. Cancel() also marks the handle done with
//   the error "cancelled"; after delivery it changes nothing.
// - Destroying the loader joins its threads; requests not delivered by then
//   never call back.
// Load, Cancel and the handle's getters are for the main thread only.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace vel {

class TextureLoad {
  public:
    TextureLoad(const TextureLoad&) = delete;
    TextureLoad& operator=(const TextureLoad&) = delete;
    ~TextureLoad();

    const std::string& path() const { return path_; }
    bool done() const { return done_; }
    bool ok() const { return texture_ != nullptr; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& error() const { return error_; }
    // No callback from now on; a load not yet done ends with the error "cancelled".
    void Cancel();

  private:
    friend class TextureLoader;
    TextureLoad(std::string path, std::function<void(const TextureLoad&)> onDone);

    std::string path_;
    std::function<void(const TextureLoad&)> onDone_;
    std::shared_ptr<std::atomic<bool>> stop_;  // shared with the worker's job
    bool done_ = false;
    std::shared_ptr<Texture> texture_;
    std::string error_;
};

class TextureLoader {
  public:
    // workers <= 0: two, or one on a single-core machine.
    explicit TextureLoader(int workers = 0);
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    [[nodiscard]] std::shared_ptr<TextureLoad> Load(const std::string& path, int maxSize,
                                                    std::function<void(const TextureLoad&)> onDone = {});
    // Requests not yet delivered (decoding, waiting to decode or to upload).
    size_t pending() const { return waiting_.size(); }
    int workerCount() const { return workerCount_; }

    int maxUploadsPerFrame = 4;

    // Uploads finished decodes and calls back; the frame hook runs it.
    void Deliver();

  private:
    struct Job {
        uint64_t id;
        std::string file;
        int maxSize;
        std::shared_ptr<std::atomic<bool>> stop;
    };
    struct Decoded {
        uint64_t id;
        std::optional<Image> image;
        std::string error;
    };
    void Work();
    void Finish(TextureLoad& load, const Decoded& decoded);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Decoded> decoded_;
    bool quit_ = false;
    int workerCount_;
    std::vector<std::thread> workers_;  // started by the first Load

    // Main thread only.
    std::deque<Decoded> ready_;
    std::map<uint64_t, std::weak_ptr<TextureLoad>> waiting_;
    uint64_t nextId_ = 1;
    int hook_ = 0;
};

}  // namespace vel
