#pragma once
// DataManager: the player's persistent record and the item descriptions.
// One of the long-lived managers (a Singleton created by the launch).
//
// - The record lives in "GameData.dat" in the engine's data folder
//   (EngineConfig::dataDir; an empty folder means the working directory), as
//   the compact JSON of PlayerData. It is loaded on the first request
//   (PlayerData()) or at the store's first frame, whichever comes first; the
//   first frame always reads the file again, then loads the items and adds 1
//   to TimeOpenApp (which stays at its highest value, logged, rather than wrap)
//   unless the engine has the NotALaunch service.
// - It is written only when the application is paused (not on resume) and
//   when it quits. Writes are atomic: a crash mid-save leaves the old file.
// - A missing file gives a new record (logged "[DATA] Read file no found.").
//   A file that does not parse as a record is damaged: logged ("[DATA] Read
//   file damaged."), moved aside as "GameData.dat.damaged" (then ".damaged.1",
//   ...) so no later save can replace it, and the store goes on with the
//   record it had or, when it had none, a new one. When it cannot be moved
//   aside, each save tries again and is skipped (logged as an error) while
//   the damaged file is still in place.
// - A file that cannot be read (permission, I/O error) is not damaged: the
//   real reason is logged ("[DATA] Read file failed."), the file stays, the
//   run keeps a record in memory and no save of this run writes the file.
//   Nor does any save while another instance holds the data folder.
// - A save before any record was loaded (a pause or quit before the first
//   frame) writes nothing: the file already holds the latest record.
// - Items: every ItemData asset under the resources folder "Items", in name
//   order, loaded once at the first frame.
// - The catalogue (ObjectDataSO) is set by the scene; when it is not, the
//   built-in "ObjectDataSO" asset is loaded, and when that is missing too an
//   empty catalogue is handed out (logged) so callers never see none.
// Main thread only; reads and writes are synchronous (a few hundred bytes).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ItemData.h"
#include "game/core/PlayerData.h"
#include "game/core/Singleton.h"
#include "game/core/ObjectDataSO.h"

class DataManager : public Singleton<DataManager> {
  public:
    // An engine service set by runs that are not the player's launches (the
    // command line's render and list): the first frame reads the record as
    // always but does not add to TimeOpenApp.
    struct NotALaunch {};

    static constexpr const char* FILE_DATA_NAME = "GameData.dat";
    static constexpr const char* ITEMS_PATH = "Items";

    // The record in memory; none until first loaded.
    std::optional<::PlayerData> playerData;
    // Why saves are refused for this run (an unreadable file); empty: allowed.
    std::string saveBlockedReason;
    // Item descriptions, filled at the first frame.
    std::vector<std::shared_ptr<ItemData>> lstItem;
    // The catalogue, set by the scene (see the header comment).
    std::shared_ptr<::ObjectDataSO> objectDataSO;

    // Full path of the save file.
    std::filesystem::path pathFlie() const;
    // The record, loading it first when none is in memory.
    ::PlayerData& PlayerData();
    // Reads the file into playerData (see the header comment).
    void LoadData();
    // Writes playerData to the file; logs the outcome.
    void SaveData();
    // Appends every ItemData under "Items" to lstItem.
    void LoadItemData();

    const std::vector<std::shared_ptr<ItemData>>& LstItem() const { return lstItem; }
    // The catalogue; never null.
    std::shared_ptr<::ObjectDataSO> ObjectDataSO();
    // The first item whose id matches, or null.
    std::shared_ptr<ItemData> GetItemDataByID(ItemID itemID) const;
    // Items, in list order, whose id value lies in [startID, endID]; empty when
    // startID < 0, endID < startID or endID >= the number of items.
    std::vector<std::shared_ptr<ItemData>> GetItemDataByRank(int startID, int endID) const;

    void OnAwake() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    // An unreadable save file that could not be moved aside is still at pathFlie().
    bool damagedFileInPlace_ = false;
};
