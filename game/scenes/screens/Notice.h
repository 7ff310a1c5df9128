#pragma once
// The floating notice ("Managers/TextNotify", TextNotify): its own overlay
// canvas over every screen and popup, the pill "Notice" with the line
// "txt_Notify", floating up from y 1450 of the reference.

namespace vel {
class Node;
}

namespace Notice {

vel::Node* Build(vel::Node* parent);

}  // namespace Notice
