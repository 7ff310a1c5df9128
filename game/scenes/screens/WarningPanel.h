#pragma once
// The warning panel ("Frames/WarningFrame", WarningFrame): "Leave this
// bouquet?" with "cancelBtn" and "exitBtn" side by side.

namespace vel {
class Node;
}

namespace WarningPanel {

vel::Node* Build(vel::Node* parent);

}  // namespace WarningPanel
