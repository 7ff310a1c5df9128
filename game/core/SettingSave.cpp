#include "game/core/SettingSave.h"

#include <charconv>

#include "engine/core/Json.h"

namespace {

// A float as the double with the same shortest decimal text, so 0.7f is
// stored as 0.7 rather than 0.699999988079071.
double Shortest(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    double out = value;
    std::from_chars(text, end, out);
    return out;
}

}  // namespace

std::string SettingSave::ToJson() const {
    vel::Json j;
    j["MusicEnabled"] = MusicEnabled;
    j["SoundEnabled"] = SoundEnabled;
    j["VibrateEnabled"] = VibrateEnabled;
    j["MusicVolume"] = Shortest(MusicVolume);
    j["SoundVolume"] = Shortest(SoundVolume);
    return j.dump();
}

std::optional<SettingSave> SettingSave::FromJson(std::string_view text, std::string* error) {
    vel::Json j;
    if (!vel::ParseJson(text, j, error)) return std::nullopt;
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    try {
        SettingSave s;
        s.MusicEnabled = j.value("MusicEnabled", s.MusicEnabled);
        s.SoundEnabled = j.value("SoundEnabled", s.SoundEnabled);
        s.VibrateEnabled = j.value("VibrateEnabled", s.VibrateEnabled);
        s.MusicVolume = j.value("MusicVolume", s.MusicVolume);
        s.SoundVolume = j.value("SoundVolume", s.SoundVolume);
        return s;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
