/*
 * Decodes picture files on worker threads and makes their textures on the thread that runs
 * Deliver. A request goes from Load into jobs_; Work takes it and puts the result in decoded_;
 * Deliver moves that to ready_ and passes it to Finish, which makes the texture and calls back.
 * mutex_ guards jobs_, decoded_ and quit_, while ready_ and waiting_ are used without it and must
 * stay on the main thread.
 */
#include "engine/render/TextureLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace vel {

// The stop flag is allocated apart from the handle, so a worker can still read it after the handle
// is gone.
TextureLoad::TextureLoad(std::string path, std::function<void(const TextureLoad&)> onDone)
    : path_(std::move(path)), onDone_(std::move(onDone)), stop_(std::make_shared<std::atomic<bool>>(false)) {}

// Dropped by everyone: the worker skips the decode if it has not begun.
TextureLoad::~TextureLoad() { stop_->store(true); }

void TextureLoad::Cancel() {
    stop_->store(true);
    onDone_ = nullptr;
    // A delivered load keeps its texture and error.
    if (done_) return;
    done_ = true;
    error_ = "cancelled";
}

// hardware_concurrency may return 0 when the count is unknown; that also gives one worker.
TextureLoader::TextureLoader(int workers)
    : workerCount_(workers > 0                               ? workers
                   : std::thread::hardware_concurrency() > 1 ? 2
                                                             : 1) {
    if (Engine::Exists()) hook_ = Engine::Get().AddPhaseHook(FramePhase::Input, [this] { Deliver(); });
}

TextureLoader::~TextureLoader() {
    if (hook_ && Engine::Exists()) Engine::Get().RemovePhaseHook(hook_);
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss it. The lock is released
        // before the joins, because workers need it to finish.
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

std::shared_ptr<TextureLoad> TextureLoader::Load(const std::string& path, int maxSize,
                                                 std::function<void(const TextureLoad&)> onDone) {
    std::shared_ptr<TextureLoad> load(new TextureLoad(path, std::move(onDone)));
    std::string file = path;
    if (file.rfind("file://", 0) == 0) file.erase(0, 7);
    // A picture larger than the device takes could never be uploaded: reduce it to fit.
    if (Engine::Exists())
        if (auto* rs = Engine::Get().Service<RenderSystem>()) {
            // With a device limit of 4096, a request for 512 stays 512, while 0 or 8192 becomes
            // 4096.
            const int deviceMax = rs->device().maxTextureSize();
            maxSize = maxSize > 0 ? std::min(maxSize, deviceMax) : deviceMax;
        }
    // The threads start with the first request: most engines never load a picture this way.
    while (int(workers_.size()) < workerCount_) workers_.emplace_back([this] { Work(); });
    const uint64_t id = nextId_++;
    // Held weakly, so only the caller's handle keeps the request alive.
    waiting_[id] = load;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(file), std::max(0, maxSize), load->stop_});
    }
    wake_.notify_one();
    return load;
}

void TextureLoader::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // A skipped job still sends an empty result, which lets Deliver remove its waiting_ entry.
        Decoded result{job.id, std::nullopt, {}};
        // Runs without the lock, so workers decode in parallel and Load is not held up.
        if (!job.stop->load()) result.image = ImageFile::Load(job.file, job.maxSize, &result.error);
        std::lock_guard lock(mutex_);
        if (quit_) return;
        decoded_.push_back(std::move(result));
    }
}

void TextureLoader::Deliver() {
    {
        std::lock_guard lock(mutex_);
        for (auto& d : decoded_) ready_.push_back(std::move(d));
        decoded_.clear();
    }
    int uploads = 0;
    while (!ready_.empty() && uploads < maxUploadsPerFrame) {
        Decoded decoded = std::move(ready_.front());
        ready_.pop_front();
        auto it = waiting_.find(decoded.id);
        if (it == waiting_.end()) continue;
        std::shared_ptr<TextureLoad> load = it->second.lock();
        // Erased before Finish, so the callback may call Load and pending() no longer counts this
        // request.
        waiting_.erase(it);
        if (!load || load->stop_->load()) continue;
        // Only decoded pictures use up the frame's limit; failed and abandoned ones are cleared
        // for free.
        if (decoded.image) ++uploads;
        Finish(*load, decoded);
    }
}

void TextureLoader::Finish(TextureLoad& load, const Decoded& decoded) {
    if (!decoded.image) {
        load.error_ = decoded.error.empty() ? "cannot read '" + load.path_ + "'" : decoded.error;
    } else if (auto* rs = Engine::Exists() ? Engine::Get().Service<RenderSystem>() : nullptr) {
        load.texture_ = rs->device().CreateTexture(*decoded.image, std::filesystem::path(load.path_).stem().string());
        if (!load.texture_) load.error_ = "the drawing device refused the picture";
    } else {
        load.error_ = "no drawing device";
    }
    if (!load.ok()) Log::Warning("TextureLoader: '" + load.path_ + "' not loaded: " + load.error_);
    load.done_ = true;
    // Moved out first: the callback may drop the last handle to the load.
    auto onDone = std::move(load.onDone_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    load.onDone_ = nullptr;
    if (onDone) onDone(load);
}

}  // namespace vel
