#pragma once
// PictureSaver: the save pipeline of the result screen, without the screen —
// the image write permission, the queue of pictures, the one job writing
// into the album, the record of each written file and the path last saved.
// Main thread only; Poll() once a frame.
//
// - Submit(platform, picture, fileName): when the gallery's image write
//   permission is not granted it is asked for (platform's permissions, the
//   gallery's name for it) and the picture waits for the answer; refused:
//   `refused` is called, nothing is written. Granted (or once granted), the
//   picture joins the queue.
// - The queue is written in submit order, one PictureSaveJob at a time (its
//   worker encodes and writes, atomically). A write that failed calls
//   `failed`. A written file becomes lastSaved(), then `saved(path)` is
//   called (its answer: the picture was shared, so the notice is the
//   share's) and the file is recorded (`record`, whose write is waited for
//   frame by frame); once that write is done, `recorded(ok, shared)`.
// - FinishAll(): every queued picture written and every record waited for
//   now (a screen that goes, the application quitting); the pictures still
//   waiting for a permission answer stay waiting.
// - Pending(): pictures handed over and not finished (asking, queued, being
//   written, or their record being written).

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/BackgroundWriter.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace vel::platform {
class Platform;
struct PermissionRequest;
}  // namespace vel::platform
class PictureSaveJob;

class PictureSaver {
  public:
    using Recorder = std::function<std::shared_ptr<const vel::WriteTicket>(const std::string& path)>;

    explicit PictureSaver(std::string album);
    ~PictureSaver();
    PictureSaver(const PictureSaver&) = delete;
    PictureSaver& operator=(const PictureSaver&) = delete;

    std::function<void()> refused;
    std::function<void()> failed;
    std::function<bool(const std::string& path)> saved;
    std::function<void(bool recorded, bool shared)> recorded;
    Recorder record;

    // `picture` as read back (turned into RGB by the job's worker).
    void Submit(vel::platform::Platform& platform, vel::CapturedPicture picture, std::string fileName);
    void Submit(vel::platform::Platform& platform, vel::Image picture, std::string fileName) {
        Submit(platform, vel::CapturedPicture{std::move(picture)}, std::move(fileName));
    }
    void Poll();
    void FinishAll();
    int Pending() const;

    const std::string& lastSaved() const { return lastSaved_; }
    void ForgetLastSaved() { lastSaved_.clear(); }
    const std::string& album() const { return album_; }

  private:
    struct Waiting {
        vel::CapturedPicture picture;
        std::string fileName;
    };
    struct Asking {
        std::shared_ptr<const vel::platform::PermissionRequest> request;
        Waiting save;
    };
    struct Recording {
        std::shared_ptr<const vel::WriteTicket> record;
        bool shared = false;
    };
    void Answered(Asking& asking);
    void StartNextJob();
    void FinishJob();
    void ShowRecorded(const Recording& recording);

    std::string album_;
    vel::platform::Platform* platform_ = nullptr;  // the platform of the last Submit
    std::deque<Asking> asking_;
    std::deque<Waiting> waiting_;
    std::unique_ptr<PictureSaveJob> job_;
    std::deque<Recording> recording_;
    std::string lastSaved_;
};
