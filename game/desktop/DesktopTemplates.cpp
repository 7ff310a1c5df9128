#include "game/desktop/DesktopTemplates.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/desktop/PhysicalKeyboard.h"
#include "game/scenes/LaunchManagers.h"

void DesktopTemplates::Register() {
    if (!vel::Templates::Find(kPhysicalKeyboard))
        vel::Templates::Register(vel::Template::Make<PhysicalKeyboard>(kPhysicalKeyboard, [](vel::Node* parent) {
            vel::Node* n = vel::Node::Create("PhysicalKeyboard", parent);
            n->AddComponent<PhysicalKeyboard>();
            return n;
        }));
    LaunchManagers::Add(kPhysicalKeyboard);
}
