#pragma once
// SettingSave: the player's settings, stored whole as the JSON text of the
// preference "SETTING", fields in this order:
//   {"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0}
// then "PictureScale" (1, 2 or 3: the saved picture at the screen's size or
// drawn again at 2 or 3 times it), written only when it is not 1, and
// "SnappingEnabled" (the editor's gizmo snaps objects to the centre line and
// right angles), written only when it is off.
// Volumes are 0..1 (clamped by SoundManager when read and set).

#include <optional>
#include <string>
#include <string_view>

class SettingSave {
  public:
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool VibrateEnabled = true;
    float MusicVolume = 1;
    float SoundVolume = 1;
    int PictureScale = 1;
    bool SnappingEnabled = true;

    static constexpr bool IsPictureScale(long long v) { return v >= 1 && v <= 3; }

    // The compact JSON text (the stored form).
    std::string ToJson() const;
    // Settings from the stored text. Every valid field is kept; a missing or
    // bad one takes its default and a volume is clamped to 0..1, each noted
    // in `error` (empty when the text was clean). Nothing, with the reason in
    // `error`, when the text is not a JSON object at all.
    static std::optional<SettingSave> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const SettingSave&) const = default;
};
