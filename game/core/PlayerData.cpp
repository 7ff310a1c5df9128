#include "game/core/PlayerData.h"

#include "engine/core/Json.h"

VEL_JSON_RECORD(ItemStack, itemID, amount)
VEL_JSON_RECORD(PlayerData, level, TimeOpenApp, RateGame, eventory, isTutorial)

std::string PlayerData::ToJson() const { return vel::ToJson(*this); }

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* error) {
    PlayerData data;
    if (!vel::FromJson(text, data, error)) return std::nullopt;
    // A record without its progress ({} or another object) is no record: read
    // as a first launch it would throw the player's progress away unseen.
    vel::Json j;
    vel::ParseJson(text, j);
    for (const char* field : {"level", "TimeOpenApp"})
        if (!j.is_object() || !j.contains(field)) {
            if (error) *error = std::string("the record has no \"") + field + "\"";
            return std::nullopt;
        }
    if (data.TimeOpenApp < 0) {
        if (error) *error = "\"TimeOpenApp\" is " + std::to_string(data.TimeOpenApp) + ", a launch count below 0";
        return std::nullopt;
    }
    if (data.level < 0) {
        if (error) *error = "\"level\" is " + std::to_string(data.level) + ", a level below 0";
        return std::nullopt;
    }
    return data;
}
