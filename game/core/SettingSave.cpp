#include "game/core/SettingSave.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Json.h"

namespace {

// A float as the double with the same shortest decimal text, so 0.7f is
// stored as 0.7 rather than 0.699999988079071.
double Shortest(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // If no text could be made, the plain widened value is stored instead.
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
    if (PictureScale != 1) j["PictureScale"] = PictureScale;  // absent: 1, as records written before it
    if (!SnappingEnabled) j["SnappingEnabled"] = false;       // absent: on, as records written before it
    return j.dump();
}

namespace {

// One switch: a bad value keeps the default and is noted.
void ReadSwitch(const vel::Json& j, const char* key, bool& out, std::vector<std::string>& notes) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        notes.push_back(std::string(key) + " is " + it->dump() + ", not true or false: the default is used");
}

// One volume: a number is clamped to 0..1; anything else keeps the default.
void ReadVolume(const vel::Json& j, const char* key, float& out, std::vector<std::string>& notes) {
    auto it = j.find(key);
    if (it == j.end()) return;
    const double v = it->is_number() ? it->get<double>() : std::nan("");
    if (std::isnan(v)) {
        notes.push_back(std::string(key) + " is " + it->dump() + ", not a number: the default is used");
        return;
    }
    const double clamped = std::clamp(v, 0.0, 1.0);
    if (clamped != v)
        notes.push_back(std::string(key) + " " + it->dump() + " is outside 0..1: read as " +
                        (clamped == 0 ? "0" : "1"));
    out = static_cast<float>(clamped);
}

// The saved picture's size: 1, 2 or 3; anything else keeps the default.
void ReadPictureScale(const vel::Json& j, int& out, std::vector<std::string>& notes) {
    auto it = j.find("PictureScale");
    if (it == j.end()) return;
    if (it->is_number_integer() && SettingSave::IsPictureScale(it->get<long long>()))
        out = static_cast<int>(it->get<long long>());
    else
        notes.push_back("PictureScale is " + it->dump() + ", not 1, 2 or 3: the default is used");
}

}  // namespace

std::optional<SettingSave> SettingSave::FromJson(std::string_view text, std::string* error) {
    vel::Json j;
    if (!vel::ParseJson(text, j, error)) return std::nullopt;
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    SettingSave s;
    std::vector<std::string> notes;
    ReadSwitch(j, "MusicEnabled", s.MusicEnabled, notes);
    ReadSwitch(j, "SoundEnabled", s.SoundEnabled, notes);
    ReadSwitch(j, "VibrateEnabled", s.VibrateEnabled, notes);
    ReadVolume(j, "MusicVolume", s.MusicVolume, notes);
    ReadVolume(j, "SoundVolume", s.SoundVolume, notes);
    ReadPictureScale(j, s.PictureScale, notes);
    ReadSwitch(j, "SnappingEnabled", s.SnappingEnabled, notes);
    if (error) {
        error->clear();
        for (const std::string& note : notes) *error += (error->empty() ? "" : "; ") + note;
    }
    return s;
}
