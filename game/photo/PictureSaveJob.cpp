/*
 * Runs one gallery write on a thread that the constructor starts and that Wait() or the destructor
 * joins.
 */
#include "game/photo/PictureSaveJob.h"

#include <utility>

#include "engine/platform/GallerySaver.h"

PictureSaveJob::PictureSaveJob(vel::platform::GallerySaver& gallery, vel::Image picture, std::string album,
                               std::string fileName)
    : fileName_(std::move(fileName)) {
    worker_ = std::thread([this, &gallery, picture = std::move(picture), album = std::move(album)] {
        auto stored = gallery.StoreImage(picture, album, fileName_);
        ok_ = stored.has_value();
        path_ = stored.value_or(std::string());
        // Must stay last: this release store pairs with the acquire in done(), so a reader that
        // sees true also sees ok_ and path_.
        done_.store(true, std::memory_order_release);
    });
}

PictureSaveJob::~PictureSaveJob() { Wait(); }

void PictureSaveJob::Wait() {
    if (worker_.joinable()) worker_.join();
}
