#include "game/photo/PictureSaveJob.h"

#include <utility>

#include "engine/platform/GallerySaver.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
// This thread, and the threads it starts from now on, below the frame loop.
void LowerThisThread() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // On Linux the nice value is per thread; new threads take their creator's.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}
}  // namespace

PictureSaveJob::PictureSaveJob(vel::platform::GallerySaver& gallery, vel::CapturedPicture picture, std::string album,
                               std::string fileName)
    : fileName_(std::move(fileName)) {
    worker_ = std::thread([this, &gallery, picture = std::move(picture), album = std::move(album)]() mutable {
        LowerThisThread();
        const vel::Image rgb = std::move(picture).ToRgb();
        auto stored = gallery.StoreImage(rgb, album, fileName_, kEncoderThreads);
        ok_ = stored.has_value();
        path_ = stored.value_or(std::string());
        done_.store(true, std::memory_order_release);
    });
}

PictureSaveJob::~PictureSaveJob() { Wait(); }

void PictureSaveJob::Wait() {
    if (worker_.joinable()) worker_.join();
}
