#pragma once
// The settings panel ("Frames/SettingFrame", SettingFrame): a card with the
// rows "btnMusic", "btnSound", "btnVibrate" (each a sliding toggle, track
// "{music,sound,vibrate}SliderImg" and knob "...ToggleImg") and
// "btnPictureSize" (1x / 2x / 3x), and the close button "btnBack".

namespace vel {
class Node;
}

namespace SettingsPanel {

vel::Node* Build(vel::Node* parent);

}  // namespace SettingsPanel
