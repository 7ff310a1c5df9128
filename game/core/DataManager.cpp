/*
 * Carries the player's record between the save file and memory, and answers item and catalogue
 * lookups. LoadData fills playerData, callers edit it through the reference from PlayerData(), and
 * a pause or quit hands it to SaveData, which gives its JSON to the engine's writer. A failed load
 * can leave saveBlockedReason or damagedFileInPlace_ set, and these steer later saves. OnAwake
 * registers the resource loaders ahead of the loads at the first frame.
 */
#include "game/core/DataManager.h"

#include <limits>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/core/Logs.h"

namespace fs = std::filesystem;

std::filesystem::path DataManager::pathFlie() const { return vel::Engine::Get().config().dataDir / FILE_DATA_NAME; }

void DataManager::OnAwake() {
    ItemData::RegisterLoader();
    ::ObjectDataSO::RegisterLoader();
}

void DataManager::OnFirstFrame() {
    LoadData();
    LoadItemData();
    // Checked after both loads, so such a run still has its record and items.
    if (vel::Engine::Get().Service<NotALaunch>()) return;
    int32_t& launches = PlayerData().TimeOpenApp;
    // Tested before adding because signed overflow is undefined: 2147483646 becomes 2147483647 and
    // then stays there.
    if (launches < std::numeric_limits<int32_t>::max())
        launches += 1;
    else
        Logs::LogWarning("[DATA] TimeOpenApp is at its highest value and stays there");
}

void DataManager::OnAppPause(bool paused) {
    if (paused) SaveData();
}

void DataManager::OnAppQuit() { SaveData(); }

::PlayerData& DataManager::PlayerData() {
    // Every path through LoadData leaves a record in playerData, so the dereference below is valid
    // even after a failed read.
    if (!playerData) LoadData();
    return *playerData;
}

void DataManager::LoadData() {
    const fs::path path = pathFlie();
    std::error_code readError;
    auto text = vel::ReadFile(path, &readError, vel::read_limit::kRecord);
    // A missing file replaces even a record already in memory with a new one; the two failure
    // paths below keep it.
    if (!text && readError == std::errc::no_such_file_or_directory) {
        Logs::Log("[DATA] Read file no found.\n <path>: " + vel::PathForLog(path.string()));
        playerData = ::PlayerData{};
        return;
    }
    if (!text) {
        // Unreadable is not damaged: the progress in it may be intact. It stays
        // where it is and no save may replace it during this run.
        saveBlockedReason = "the save file cannot be read (" + readError.message() + ")";
        Logs::LogError("[DATA] Read file failed.\n <path>: " + vel::PathForLog(path.string()) +
                       "\n <error>: " + readError.message() +
                       "\n The file is left as it is; this run keeps its progress in memory only.");
        if (!playerData) playerData = ::PlayerData{};
        return;
    }
    std::string error;
    std::optional<::PlayerData> parsed = ::PlayerData::FromJson(*text, &error);
    if (parsed) {
        playerData = std::move(parsed);
        return;
    }
    Logs::LogWarning("[DATA] Read file damaged.\n <path>: " + vel::PathForLog(path.string()) + "\n <error>: " + error);
    // Keep what the player had: a later save must not replace the damaged
    // file with a fresh record.
    if (auto kept = vel::KeepDamagedFile(path)) {
        Logs::LogWarning("[DATA] The unreadable save file was kept as " + vel::PathForLog(kept->string()));
    } else {
        Logs::LogError("[DATA] The unreadable save file could not be moved aside: " + vel::PathForLog(path.string()));
        // Tells SaveData to retry the move before it writes.
        damagedFileInPlace_ = true;
    }
    if (!playerData) playerData = ::PlayerData{};
}

void DataManager::SaveData() {
    const fs::path path = pathFlie();
    if (!playerData) {
        // Nothing was loaded, so the file already holds the latest record.
        Logs::LogWarning("[DATA] Write file skipped: no record loaded.\n <path>: " + vel::PathForLog(path.string()));
        return;
    }
    const vel::DataFolder& folder = vel::Engine::Get().dataFolder();
    // The first reason that applies wins: a failed read earlier in this run, then a folder in use
    // or unusable. Empty means the save may go on.
    const std::string blocked =
        !saveBlockedReason.empty() ? saveBlockedReason
        : folder.status() == vel::DataFolder::Status::InUse || folder.status() == vel::DataFolder::Status::Unusable
            ? folder.problem()
            : std::string();
    if (!blocked.empty()) {
        Logs::LogWarning("[DATA] Write file skipped: " + blocked + ".\n <path>: " + vel::PathForLog(path.string()));
        return;
    }
    // Must come before the write, which would otherwise replace the damaged file; the flag clears
    // only once the move succeeds.
    if (damagedFileInPlace_) {
        if (auto kept = vel::KeepDamagedFile(path)) {
            Logs::LogWarning("[DATA] The unreadable save file was kept as " + vel::PathForLog(kept->string()));
            damagedFileInPlace_ = false;
        } else {
            Logs::LogError("[DATA] Write file skipped: the unreadable save file could not be moved aside.\n <path>: " +
                           vel::PathForLog(path.string()));
            return;
        }
    }
    // The record becomes text here, so changes made while the write is pending do not reach it.
    // The callback holds its own copies of path and text because it may run after this method
    // returns.
    std::string text = playerData->ToJson();
    // Written on the engine's background writer (at once in tests); said when it is done.
    vel::Engine::Get().WriteStoredFile(path, text, [path, text](bool ok, const std::error_code& ec) {
        if (!ok)
            Logs::LogError("[DATA] Write file failed.\n <path>: " + vel::PathForLog(path.string()) +
                           "\n <error>: " + ec.message());
        else
            Logs::Log("[DATA] Write file completed.\n <path>: " + vel::PathForLog(path.string()) +
                      "\n <content>: " + text);
    });
}

void DataManager::LoadItemData() {
    ItemData::RegisterLoader();
    // Assets that fail to load are skipped, so no null is added; GetItemDataByRank reads entries
    // without a null check. A second call would append the items again.
    for (const std::string& path : vel::Resources::ListFolder(ITEMS_PATH, ".json"))
        if (auto item = vel::Resources::Load<ItemData>(path)) lstItem.push_back(std::move(item));
}

std::shared_ptr<::ObjectDataSO> DataManager::ObjectDataSO() {
    if (!objectDataSO) objectDataSO = ::ObjectDataSO::Load();
    if (!objectDataSO) {
        Logs::LogError("DataManager - no catalogue: the editor's lists are empty");
        // Kept in the member, so later calls return this same catalogue without logging the error
        // again.
        objectDataSO = std::make_shared<::ObjectDataSO>();
    }
    return objectDataSO;
}

std::shared_ptr<ItemData> DataManager::GetItemDataByID(ItemID itemID) const {
    for (const auto& item : lstItem)
        if (item && item->itemID == itemID) return item;
    return nullptr;
}

std::vector<std::shared_ptr<ItemData>> DataManager::GetItemDataByRank(int startID, int endID) const {
    std::vector<std::shared_ptr<ItemData>> out;
    if (startID < 0 || endID < startID || endID >= static_cast<int>(lstItem.size())) return out;
    for (const auto& item : lstItem) {
        const int id = static_cast<int>(item->itemID);
        if (id >= startID && id <= endID) out.push_back(item);
    }
    return out;
}
