#pragma once
// SaveImage: the game's own record of the bouquet pictures saved into the
// gallery — two lists at matching positions: the files' full paths
// (`stringList`, oldest first) and the names of the backgrounds the bouquets
// had (`stringBg`). One long-lived instance for the whole run.
//
// Stored preferences (text, entries joined with ","): "MyStringList" the
// paths, "lsbg" the background names. In an entry "," is stored as "%2C"
// and "%" as "%25", so a folder holding a comma stays one entry (an entry
// without either is stored as it stands, as older builds did). An absent or
// empty key is an empty list; a non-empty one is split at every ",", empty
// pieces kept.
//
// The album is the truth. When the lists are read, every picture in the
// album ("Velumbra" in the gallery, files ending in ".png" or ".jpg") that
// the lists do not name is added after the recorded ones, oldest first, with
// no background: a damaged or lost preferences file, a run killed between
// the picture and the list, a full data folder or another instance never
// drop a bouquet from the collection. Recorded entries keep their order and
// backgrounds, even when their file is missing (a pictures folder that is
// not mounted now); the collection skips what it cannot load.
//
// Recording, one picture = one path + one background name:
// - addTolist(name, false) notes the background of the result screen that
//   is open, once per result screen: only while `check` is clear, and then
//   sets it. Leaving the result screen clears `check`.
// - addTolist(path, true) records a saved file: a path already recorded
//   (the same file handed over twice) or an empty one (a failed save) adds
//   nothing; otherwise the path is appended together with the noted
//   background, so the two lists stay paired however often Save is pressed
//   and whether or not a save was refused. Both lists are then written to
//   disk at once: a crash right after a save keeps the record. It returns
//   whether the record is on disk (false: read-only preferences, a full or
//   unwritable data folder; the picture is still listed in memory and found
//   in the album again at the next start).
// - The lists are also written when the application is paused and quits.
// The stored lists are read once, on the first frame or on the first
// record or write before it, so an early write never replaces them with
// empty ones. Main thread only.
//
// Where the platform keeps a copy of the data folder (the browser's
// IndexedDB) and refuses it (a full quota, storage denied), the player sees
// the failure notice "Failed to save texture" in red when the refusals start,
// and again for each picture saved while they last; a copy kept again ends
// them. The files stay in memory and go with the next copy that succeeds.
// A folder the browser could not read in at the start is told the same way
// (once the notice exists: the launch makes it a frame after this store).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BackgroundWriter.h"
#include "engine/core/Routine.h"
#include "engine/platform/StorageCopy.h"
#include "game/core/Singleton.h"

class SaveImage : public Singleton<SaveImage> {
  public:
    static constexpr const char* kPathListKey = "MyStringList";
    static constexpr const char* kBackgroundListKey = "lsbg";

    std::vector<std::string> stringList;  // full paths of the saved pictures
    std::vector<std::string> stringBg;    // their background names, same positions
    bool check = false;                   // the open result screen's background is noted

    // ls1 true: a saved file's path; false: the open result screen's background.
    // For a path: whether the record is on disk (see above; waits for the
    // write); for a background: true.
    bool addTolist(const std::string& newdata, bool ls1);
    // Records a saved file as addTolist(path, true) does, without waiting: the
    // write of the record, to be polled (null: nothing recorded, or the
    // preferences are read-only).
    std::shared_ptr<const vel::WriteTicket> Record(const std::string& path);
    // Writes both lists and flushes the preferences to disk; false when they could not be written.
    bool SaveList();
    // Replaces the lists with the stored ones (absent or empty keys leave a list as it is),
    // then adds the album's pictures the lists do not name.
    void LoadList();
    // Adds the pictures of `album` the lists do not name, oldest first, with no
    // background; the number added.
    size_t CompleteFromAlbum(const std::filesystem::path& album);

    // The background that the next recorded path is paired with.
    const std::string& pendingBackground() const { return pendingBackground_; }

    static std::string Join(const std::vector<std::string>& entries);
    static std::vector<std::string> Split(std::string_view text);

    void OnAwake() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

  private:
    void EnsureLoaded();
    void ListenToStorage();
    void OnStorageCopy(const vel::platform::StorageCopy::Outcome& outcome);
    vel::Routine ShowFailureNotice();
    int storageListener_ = 0;
    bool refusalTold_ = false;     // the notice was shown for the refusals under way
    bool savedSinceTold_ = false;  // a picture was recorded since
    bool loaded_ = false;
    std::shared_ptr<const vel::WriteTicket> lastWrite_;
    std::string pendingBackground_;
};
