/*
 * Moves each picture through up to four stages: asking_ while its permission is open, waiting_
 * once allowed, job_ while its file is written, recording_ while its record is written. Poll
 * advances what is ready without blocking; FinishAll blocks until the last three are empty. An
 * item leaves its container before a handler is called for it, so a handler can submit again
 * without disturbing the entry in hand.
 */
#include "game/photo/PictureSaver.h"

#include <utility>

#include "engine/platform/GallerySaver.h"
#include "engine/platform/Platform.h"
#include "game/photo/PictureSaveJob.h"

using vel::platform::ImagePermission;
using vel::platform::PermissionStatus;

PictureSaver::PictureSaver(std::string album) : album_(std::move(album)) {}

PictureSaver::~PictureSaver() = default;

void PictureSaver::Submit(vel::platform::Platform& platform, vel::CapturedPicture picture, std::string fileName) {
    platform_ = &platform;
    Waiting save{std::move(picture), std::move(fileName)};
    if (platform.gallery().CheckPermission(ImagePermission::Write) == PermissionStatus::Granted) {
        waiting_.push_back(std::move(save));
        StartNextJob();
        return;
    }
    auto request = platform.permissions().Request(vel::platform::GallerySaver::PermissionName(ImagePermission::Write));
    asking_.push_back({std::move(request), std::move(save)});
    // The request can come back already answered; it is then settled here rather than at the next
    // Poll.
    if (asking_.back().request->answered) {
        Asking answered = std::move(asking_.back());
        asking_.pop_back();
        Answered(answered);
    }
}

void PictureSaver::Answered(Asking& asking) {
    if (!asking.request->granted) {
        if (refused) refused();
        return;
    }
    waiting_.push_back(std::move(asking.save));
    StartNextJob();
}

void PictureSaver::StartNextJob() {
    // Does nothing while a job exists, so the finished job has to be reset before the next can
    // start.
    if (job_ || waiting_.empty() || !platform_) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    job_ = std::make_unique<PictureSaveJob>(platform_->gallery(), std::move(next.picture), album_,
                                            std::move(next.fileName));
}

void PictureSaver::FinishJob() {
    job_->Wait();
    const bool ok = job_->ok();
    // Copied because the reset below destroys the job that owns the string. The reset comes before
    // the handlers so that a Submit from one can start the next job.
    const std::string path = job_->path();
    job_.reset();
    if (!ok) {
        if (failed) failed();
        return;
    }
    lastSaved_ = path;
    const bool shared = saved ? saved(path) : false;
    // A null ticket is reported at once as not recorded.
    std::shared_ptr<const vel::WriteTicket> ticket = record ? record(path) : nullptr;
    if (ticket && !ticket->done())
        recording_.push_back({std::move(ticket), shared});
    else
        ShowRecorded({ticket, shared});
}

void PictureSaver::ShowRecorded(const Recording& recording) {
    if (recorded) recorded(recording.record && recording.record->ok(), recording.shared);
}

void PictureSaver::Poll() {
    for (auto it = asking_.begin(); it != asking_.end();) {
        if (!it->request->answered) {
            ++it;
            continue;
        }
        Asking answered = std::move(*it);
        it = asking_.erase(it);
        Answered(answered);
        it = asking_.begin();  // a handler may have submitted again
    }
    // Stops at the first unfinished record, so a later one in the queue waits its turn.
    while (!recording_.empty() && recording_.front().record->done()) {
        const Recording done = std::move(recording_.front());
        recording_.pop_front();
        ShowRecorded(done);
    }
    if (job_ && job_->done()) {
        FinishJob();
        StartNextJob();
    }
}

void PictureSaver::FinishAll() {
    // StartNextJob leaves a running job alone, so each turn finishes one job, whether started
    // earlier or just now.
    while (job_ || (!waiting_.empty() && platform_)) {
        StartNextJob();
        FinishJob();
    }
    while (!recording_.empty()) {
        const Recording done = std::move(recording_.front());
        recording_.pop_front();
        done.record->Wait();
        ShowRecorded(done);
    }
}

int PictureSaver::Pending() const {
    return static_cast<int>(asking_.size() + waiting_.size() + recording_.size()) + (job_ ? 1 : 0);
}
