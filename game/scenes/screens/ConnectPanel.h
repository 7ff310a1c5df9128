#pragma once
// The no-connection panel ("Frames/ConnectFrame", ConnectFrame): a card with a
// cloud-off drawing, one line and "btn_OpenSettingWifi"; above every other
// panel, on unscaled time.

namespace vel {
class Node;
}

namespace ConnectPanel {

vel::Node* Build(vel::Node* parent);

}  // namespace ConnectPanel
