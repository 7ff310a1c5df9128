#pragma once
// PictureSaveJob: writes one picture into the gallery on a worker thread, so
// the frame loop never waits for a PNG encode and a disk write.
//
// - The caller has already made sure of the image write permission (on the
//   main thread); the job only runs GallerySaver::StoreImage.
// - A background save: the worker runs at a low priority (its encoder
//   threads inherit it) and encodes with at most kEncoderThreads threads,
//   so the frames going on meanwhile keep their cores. A picture read back
//   in the target's own layout is turned into RGB on the worker.
// - done() turns true once the file is on disk (or the write failed); then
//   ok() and path() say which. Polled from the main thread, once per frame.
// - Wait() blocks until the worker has finished; the destructor waits too, so
//   a job never outlives the saver it writes through or leaves a thread
//   behind. A failed write leaves no file (the saver writes atomically).
// - One job per saver at a time: the owner starts the next one only when the
//   previous is done.

#include <atomic>
#include <string>
#include <thread>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace vel::platform {
class GallerySaver;
}

class PictureSaveJob {
  public:
    static constexpr int kEncoderThreads = 2;

    PictureSaveJob(vel::platform::GallerySaver& gallery, vel::CapturedPicture picture, std::string album,
                   std::string fileName);
    PictureSaveJob(vel::platform::GallerySaver& gallery, vel::Image picture, std::string album, std::string fileName)
        : PictureSaveJob(gallery, vel::CapturedPicture{std::move(picture)}, std::move(album), std::move(fileName)) {}
    ~PictureSaveJob();
    PictureSaveJob(const PictureSaveJob&) = delete;
    PictureSaveJob& operator=(const PictureSaveJob&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    void Wait();
    // Valid once done().
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }
    const std::string& fileName() const { return fileName_; }

  private:
    std::string fileName_;
    bool ok_ = false;
    std::string path_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};
