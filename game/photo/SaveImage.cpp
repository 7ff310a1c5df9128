/*
 * Keeps two parallel lists, picture paths and background names, in memory and mirrors them into
 * the preferences as comma-joined text. A background is first held in pendingBackground_, and a
 * later path is appended together with it, so both lists grow by one in the same call. Recording
 * and writing go through EnsureLoaded() first, so the stored lists are read before they can be
 * overwritten. The first frame also clears unfinished picture files from the album.
 */
#include "game/photo/SaveImage.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Platform.h"
#include "game/core/Logs.h"
#include "game/photo/WinFrame.h"

namespace {

// A picture save killed mid-write leaves "<name>.png.tmp.<pid>" in the album.
// Only the holder of the data folder's lock clears them, so no live writer of
// this game is hit.
void RemoveUnfinishedPictures() {
    auto* platform = vel::platform::Platform::Find();
    if (!platform || !vel::Engine::Get().dataFolder().writable()) return;
    for (const auto& path : vel::RemoveStaleTemporaries(platform->gallery().AlbumPath(WinFrame::kAlbum)))
        Logs::LogWarning("SaveImage - removed an unfinished picture: " + path.string());
}

}  // namespace

std::string SaveImage::Join(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The comma goes before every entry but the first, so "a", "" and "b" give "a,,b" and
        // Split() returns the same three. A list with one empty entry gives "", which Split()
        // reads as no entries.
        if (i) out += ',';
        out += entries[i];
    }
    return out;
}

std::vector<std::string> SaveImage::Split(std::string_view text) {
    std::vector<std::string> out;
    // Without this, empty text would come back as a list with one empty entry.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // With no comma left, the rest of the text is the last piece. For "a,,b" the pieces start
        // at 0, 2 and 3, and the middle one is empty.
        out.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

void SaveImage::addTolist(const std::string& newdata, bool ls1) {
    EnsureLoaded();
    if (!ls1) {
        // The first background noted is kept until `check` is cleared; later presses on the same
        // screen change nothing.
        if (check) return;
        pendingBackground_ = newdata;
        check = true;
        return;
    }
    if (newdata.empty()) return;
    for (const auto& path : stringList)
        if (path == newdata) return;
    // A comma inside an entry would split it in two on the next load and shift every later entry
    // against the other list.
    if (newdata.find(',') != std::string::npos || pendingBackground_.find(',') != std::string::npos) {
        Logs::LogError("SaveImage - addTolist - an entry holding \",\" cannot be stored: " + newdata);
        return;
    }
    // Entries recorded by an older build may have left the background list
    // longer or shorter; pad it so this picture's background lands at its index.
    stringBg.resize(stringList.size());
    // Both lists have the same length here, so the two appends land at the same index.
    stringList.push_back(newdata);
    stringBg.push_back(pendingBackground_);
    SaveList();
}

void SaveImage::SaveList() {
    EnsureLoaded();
    vel::Preferences& prefs = vel::Engine::Get().preferences();
    prefs.SetString(kPathListKey, Join(stringList));
    prefs.SetString(kBackgroundListKey, Join(stringBg));
    if (!prefs.Save()) Logs::LogError("SaveImage - SaveList - the preferences could not be written");
}

void SaveImage::LoadList() {
    loaded_ = true;
    const vel::Preferences& prefs = vel::Engine::Get().preferences();
    const std::string paths = prefs.GetString(kPathListKey);
    if (!paths.empty()) {
        Logs::Log("load");
        stringList = Split(paths);
    }
    const std::string backgrounds = prefs.GetString(kBackgroundListKey);
    // An empty text can also stand for a single empty background name; stringBg then stays short
    // and addTolist() pads it before the next append.
    if (!backgrounds.empty()) {
        Logs::Log("load");
        stringBg = Split(backgrounds);
    }
    Logs::Log("load");
}

void SaveImage::EnsureLoaded() {
    if (!loaded_) LoadList();
}

void SaveImage::OnFirstFrame() {
    // Only a node without a parent is handed over to be kept; one placed under another node is
    // left where it is.
    if (!node().parent()) vel::Engine::Get().scenes().KeepAcrossLoads(&node());
    EnsureLoaded();
    RemoveUnfinishedPictures();
}

void SaveImage::OnAppPause(bool paused) {
    if (paused) SaveList();
}

void SaveImage::OnAppQuit() { SaveList(); }
