/*
 * Keeps the picture paths and their background names as two parallel lists, loads them lazily from
 * the preferences and fills gaps from the album folder. Public calls that record or save go
 * through EnsureLoaded first, so stored entries are in memory before the lists are written back.
 * Record appends a pair and SaveList hands both lists to the preferences, leaving the write's
 * ticket in lastWrite_ for callers to wait on or poll. Separately, a storage subscription turns
 * refused copies into a player notice, with two flags deciding when to repeat it.
 */
#include "game/photo/SaveImage.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Platform.h"
#include "game/core/Logs.h"
#include "game/menus/TextNotify.h"
#include "game/photo/WinFrame.h"

namespace {

// A picture save killed mid-write leaves "<name>.png.tmp.<pid>" in the album.
// Only the holder of the data folder's lock clears them, so no live writer of
// this game is hit.
void RemoveUnfinishedPictures() {
    auto* platform = vel::platform::Platform::Find();
    if (!platform || !vel::Engine::Get().dataFolder().writable()) return;
    for (const auto& path : vel::RemoveStaleTemporaries(platform->gallery().AlbumPath(WinFrame::kAlbum)))
        Logs::LogWarning("SaveImage - removed an unfinished picture: " + vel::PathForLog(path.string()));
}

}  // namespace

namespace {

// The percent sign is escaped too, so a name that really contains "%2C" survives: "a,b" becomes
// "a%2Cb", while "a%2Cb" becomes "a%252Cb".
std::string Escaped(const std::string& entry) {
    if (entry.find_first_of(",%") == std::string::npos) return entry;
    std::string out;
    for (char c : entry) {
        if (c == ',')
            out += "%2C";
        else if (c == '%')
            out += "%25";
        else
            out += c;
    }
    return out;
}

// Only the two escapes Escaped writes are read back; any other "%" stays.
std::string Unescaped(std::string_view entry) {
    // One pass, never decoding its own output: in "%252C" the first three characters give "%", the
    // index moves past them, and "2C" is copied as it stands.
    std::string out;
    for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '%' && entry.substr(i, 3) == "%2C") {
            out += ',';
            i += 2;
        } else if (entry[i] == '%' && entry.substr(i, 3) == "%25") {
            out += '%';
            i += 2;
        } else {
            out += entry[i];
        }
    }
    return out;
}

// The comparison is case-sensitive. An unfinished "x.png.tmp.123" has the extension ".123" and is
// therefore not taken for a picture.
bool IsPicture(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".png" || ext == ".jpg";
}

// Makes relative and absolute spellings of one path compare equal. The normalising is purely
// lexical, so symbolic links are not resolved; if no absolute path can be formed, the path is used
// as given.
std::string Comparable(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : whole).lexically_normal().string();
}

}  // namespace

std::string SaveImage::Join(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        out += Escaped(entries[i]);
    }
    return out;
}

std::vector<std::string> SaveImage::Split(std::string_view text) {
    std::vector<std::string> out;
    // A list holding one empty entry also joins to empty text, so it comes back with no entries.
    // For backgrounds, the resize before each append restores the missing place.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        // Without a further comma the rest of the text is the last entry, so "a,,b" gives "a", ""
        // and "b", and a trailing comma gives a final empty entry.
        const size_t comma = text.find(',', start);
        out.push_back(
            Unescaped(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool SaveImage::addTolist(const std::string& newdata, bool ls1) {
    EnsureLoaded();
    if (!ls1) {
        if (check) return true;
        pendingBackground_ = newdata;
        check = true;
        return true;
    }
    // Null covers both an empty path and preferences that did not accept the save; otherwise this
    // blocks until the write ends.
    const auto written = Record(newdata);
    return written && written->Wait();
}

std::shared_ptr<const vel::WriteTicket> SaveImage::Record(const std::string& path) {
    EnsureLoaded();
    // The duplicate check below compares the strings exactly, unlike the album scan, which
    // normalises paths first. A duplicate returns the latest write's ticket, which is null if that
    // save was not accepted.
    if (path.empty()) return nullptr;
    for (const auto& recorded : stringList)
        if (recorded == path) return lastWrite_;
    // Entries recorded by an older build may have left the background list
    // longer or shorter; pad it so this picture's background lands at its index.
    stringBg.resize(stringList.size());
    stringList.push_back(path);
    stringBg.push_back(pendingBackground_);
    // Lets the next refused copy show the notice again, since a new picture is now at stake.
    savedSinceTold_ = true;
    SaveList();
    return lastWrite_;
}

bool SaveImage::SaveList() {
    EnsureLoaded();
    vel::Preferences& prefs = vel::Engine::Get().preferences();
    prefs.SetString(kPathListKey, Join(stringList));
    prefs.SetString(kBackgroundListKey, Join(stringBg));
    const bool handedOver = prefs.Save();
    // The result says only that the preferences accepted the save; the ticket tells when the write
    // is done and how it went. A failed attempt clears the older ticket so that it cannot pass for
    // this one.
    lastWrite_ = handedOver ? prefs.lastWrite() : nullptr;
    if (!handedOver) Logs::LogError("SaveImage - SaveList - the preferences could not be written");
    return handedOver;
}

void SaveImage::LoadList() {
    // Set before anything else because SaveList, called further down, runs EnsureLoaded and would
    // otherwise enter this method again.
    loaded_ = true;
    const vel::Preferences& prefs = vel::Engine::Get().preferences();
    // A list stored as anything but text (a hand-edited number or array) is
    // refused, not read as its JSON text split at its commas.
    auto text = [&prefs](const char* key) {
        if (prefs.IsText(key)) return prefs.GetString(key);
        Logs::LogError(std::string("SaveImage - the stored \"") + key + "\" is not text; ignored");
        return std::string();
    };
    const std::string paths = text(kPathListKey);
    if (!paths.empty()) {
        Logs::Log("load");
        stringList = Split(paths);
    }
    const std::string backgrounds = text(kBackgroundListKey);
    if (!backgrounds.empty()) {
        Logs::Log("load");
        stringBg = Split(backgrounds);
    }
    Logs::Log("load");
    if (auto* platform = vel::platform::Platform::Find()) {
        const size_t added = CompleteFromAlbum(platform->gallery().AlbumPath(WinFrame::kAlbum));
        if (added) {
            Logs::LogWarning("SaveImage - " + std::to_string(added) +
                             " picture(s) of the album were not in the saved list; added");
            // Without write access to the data folder the added pictures stay in memory only.
            if (vel::Engine::Get().dataFolder().writable()) SaveList();
        }
    }
}

size_t SaveImage::CompleteFromAlbum(const std::filesystem::path& album) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (album.empty() || !fs::is_directory(album, ec)) return 0;
    struct Found {
        fs::file_time_type time;
        std::string path;
    };
    std::vector<Found> found;
    // The error-code forms keep an unreadable folder from throwing; an error while walking ends
    // the scan with what was found so far.
    for (fs::directory_iterator it(album, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsPicture(it->path())) continue;
        found.push_back({it->last_write_time(typeError), it->path().string()});
    }
    // Equal times fall back to the path, so the order does not depend on how the folder is listed.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
    std::set<std::string> recorded;
    for (const std::string& path : stringList) recorded.insert(Comparable(path));
    size_t added = 0;
    for (const Found& f : found) {
        // The insert is both test and mark: it fails for a path already listed and also for one
        // added earlier in this loop.
        if (!recorded.insert(Comparable(f.path)).second) continue;
        stringBg.resize(stringList.size());
        stringList.push_back(f.path);
        stringBg.emplace_back();
        ++added;
    }
    return added;
}

void SaveImage::EnsureLoaded() {
    if (!loaded_) LoadList();
}

void SaveImage::OnAwake() { ListenToStorage(); }

void SaveImage::OnFirstFrame() {
    // Only a node without a parent is handed over to be kept across scene loads.
    if (!node().parent()) vel::Engine::Get().scenes().KeepAcrossLoads(&node());
    // Tries again in case no platform existed at OnAwake; a subscription already made is left as
    // it is.
    ListenToStorage();
    // A refusal delivered before this store was made (the browser could not
    // read the folder in at the start), told now that the notice is there too.
    auto* platform = vel::platform::Platform::Find();
    if (platform && platform->storage().refusing() && !refusalTold_) OnStorageCopy(platform->storage().last());
    EnsureLoaded();
    RemoveUnfinishedPictures();
}

void SaveImage::OnDestroy() {
    Singleton<SaveImage>::OnDestroy();
    if (storageListener_)
        if (auto* platform = vel::platform::Platform::Find()) platform->storage().Unsubscribe(storageListener_);
    // Zero means not subscribed, the state ListenToStorage tests before subscribing.
    storageListener_ = 0;
}

void SaveImage::ListenToStorage() {
    auto* platform = vel::platform::Platform::Find();
    if (storageListener_ || !platform) return;
    // The callback holds a Ref and checks it on each call, rather than relying on a captured this
    // pointer.
    const vel::Ref<SaveImage> self(this);
    storageListener_ = platform->storage().Subscribe([self](const vel::platform::StorageCopy::Outcome& outcome) {
        if (SaveImage* store = self.Get()) store->OnStorageCopy(outcome);
    });
}

void SaveImage::OnStorageCopy(const vel::platform::StorageCopy::Outcome& outcome) {
    if (outcome.kept) {
        if (refusalTold_) Logs::Log("[DATA] The browser keeps the saved data again");
        refusalTold_ = false;
        return;
    }
    // For example, the first refusal is told, a second with no new picture is silent, and one
    // after another Record is told again. A kept copy clears refusalTold_, so the next refusal is
    // always told.
    if (refusalTold_ && !savedSinceTold_) return;  // told already, nothing new at stake
    refusalTold_ = true;
    savedSinceTold_ = false;
    if (outcome.reading)
        Logs::LogError("[DATA] The browser could not read the saved data in (" + vel::EscapedForLog(outcome.reason) +
                       "); this visit starts without it and writes nothing over it");
    else
        Logs::LogError("[DATA] The browser did not keep the saved data (" + vel::EscapedForLog(outcome.reason) +
                       "); it stays in memory and is written with the next save");
    if (TextNotify* notice = TextNotify::IfPresent())
        notice->Show(WinFrame::kFailedText, WinFrame::kFailedColor);
    else
        StartRoutine(ShowFailureNotice());  // made later in the launch
}

vel::Routine SaveImage::ShowFailureNotice() {
    // Resumes once the notice exists, which is why the pointer is used below without another
    // check.
    const vel::WaitUntil there{[] { return TextNotify::IfPresent() != nullptr; }};
    co_await there;
    TextNotify::IfPresent()->Show(WinFrame::kFailedText, WinFrame::kFailedColor);
}

void SaveImage::OnAppPause(bool paused) {
    // Only going into the pause saves; resuming changes nothing here.
    if (paused) SaveList();
}

void SaveImage::OnAppQuit() { SaveList(); }
