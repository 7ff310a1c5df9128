/*
 * Converts the player record to and from its JSON text, adding one range check of its own.
 */
#include "game/core/PlayerData.h"

#include "engine/core/Json.h"

VEL_JSON_RECORD(ItemStack, itemID, amount)
VEL_JSON_RECORD(PlayerData, level, TimeOpenApp, RateGame, eventory, isTutorial)

std::string PlayerData::ToJson() const { return vel::ToJson(*this); }

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* error) {
    PlayerData data;
    if (!vel::FromJson(text, data, error)) return std::nullopt;
    // A value such as -1 is a valid int32_t, so the record reader accepts it and the limit must be
    // tested here.
    if (data.TimeOpenApp < 0) {
        if (error) *error = "\"TimeOpenApp\" is " + std::to_string(data.TimeOpenApp) + ", a launch count below 0";
        return std::nullopt;
    }
    return data;
}
