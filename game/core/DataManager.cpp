#include "game/core/DataManager.h"

#include <cerrno>
#include <limits>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/core/Logs.h"

namespace fs = std::filesystem;

std::filesystem::path DataManager::pathFlie() const {
    return vel::Engine::Get().config().dataDir / FILE_DATA_NAME;
}

void DataManager::OnAwake() {
    ItemData::RegisterLoader();
    ::ObjectDataSO::RegisterLoader();
}

void DataManager::OnFirstFrame() {
    LoadData();
    LoadItemData();
    int32_t& launches = PlayerData().TimeOpenApp;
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
    if (!playerData) LoadData();
    return *playerData;
}

void DataManager::LoadData() {
    const fs::path path = pathFlie();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Logs::Log("[DATA] Read file no found.\n <path>: " + path.string());
        playerData = ::PlayerData{};
        return;
    }
    std::string error;
    std::optional<::PlayerData> parsed;
    if (auto text = vel::ReadFile(path)) {
        parsed = ::PlayerData::FromJson(*text, &error);
    } else {
        error = "the file cannot be opened or read";
    }
    if (parsed) {
        playerData = std::move(parsed);
        return;
    }
    Logs::LogWarning("[DATA] Read file no found.\n <path>: " + path.string() + "\n <error>: " + error);
    // Keep what the player had: a later save must not replace the damaged
    // file with a fresh record.
    if (auto kept = vel::KeepDamagedFile(path))
        Logs::LogWarning("[DATA] The unreadable save file was kept as " + kept->string());
    else
        Logs::LogError("[DATA] The unreadable save file could not be moved aside: " + path.string());
    if (!playerData) playerData = ::PlayerData{};
}

void DataManager::SaveData() {
    const fs::path path = pathFlie();
    if (!playerData) {
        // Nothing was loaded, so the file already holds the latest record.
        Logs::LogWarning("[DATA] Write file skipped: no record loaded.\n <path>: " + path.string());
        return;
    }
    const std::string text = playerData->ToJson();
    if (!vel::WriteFileAtomic(path, text)) {
        std::error_code ec;
        const std::string reason = fs::is_directory(path, ec) ? "the path is a folder"
                                                              : std::generic_category().message(errno);
        Logs::LogError("[DATA] Write file failed.\n <path>: " + path.string() + "\n <error>: " + reason);
        return;
    }
    Logs::Log("[DATA] Write file completed.\n <path>: " + path.string() + "\n <content>: " + text);
}

void DataManager::LoadItemData() {
    ItemData::RegisterLoader();
    for (const std::string& path : vel::Resources::ListFolder(ITEMS_PATH, ".json"))
        if (auto item = vel::Resources::Load<ItemData>(path)) lstItem.push_back(std::move(item));
}

std::shared_ptr<::ObjectDataSO> DataManager::ObjectDataSO() {
    if (!objectDataSO) objectDataSO = ::ObjectDataSO::Load();
    if (!objectDataSO) {
        Logs::LogError("DataManager - no catalogue: the editor's lists are empty");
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
