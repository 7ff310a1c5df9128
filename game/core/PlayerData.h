#pragma once
// PlayerData: the player's persistent record, saved whole as "GameData.dat".
// Fields in declaration order, which is their order in the file:
//   {"level":0,"TimeOpenApp":1,"RateGame":false,"eventory":[{"itemID":1,"amount":10}],"isTutorial":false}
// A new record holds one stack of 10 COIN; TimeOpenApp counts launches (the
// store adds 1 at each start). Other code changes fields in place through
// DataManager::PlayerData() and never keeps a copy.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ItemStack.h"

class PlayerData {
  public:
    int32_t level = 0;
    int32_t TimeOpenApp = 0;
    bool RateGame = false;
    std::vector<ItemStack> eventory{ItemStack(ItemID::COIN, 10)};
    bool isTutorial = false;

    // The compact JSON text of the record (the file's exact form).
    std::string ToJson() const;
    // A record from the file's text; nothing, with the reason in `error`, when
    // the text is not a record of this shape. A record without "level" or
    // "TimeOpenApp" is refused ({} is no record); other missing fields take
    // the defaults. Numbers are read strictly: a count that is not a whole
    // number its field can hold (or a negative TimeOpenApp or level) refuses
    // the record; nothing is narrowed or wrapped.
    static std::optional<PlayerData> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const PlayerData&) const = default;
};
