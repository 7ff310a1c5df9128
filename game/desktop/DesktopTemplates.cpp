/*
 * Gives each desktop manager a template that builds one node with one component, and lists its
 * path with the launch's managers.
 */
#include "game/desktop/DesktopTemplates.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/desktop/BackKey.h"
#include "game/desktop/PhysicalKeyboard.h"
#include "game/desktop/QuitFrame.h"
#include "game/scenes/LaunchManagers.h"

namespace {
template <class Manager>
void RegisterManager(const char* path, const char* nodeName) {
    // A path already registered keeps its first template, but is still added to the launch list.
    if (!vel::Templates::Find(path))
        vel::Templates::Register(vel::Template::Make<Manager>(path, [nodeName](vel::Node* parent) {
            // Only the pointer is captured, so nodeName must outlive the template, as a literal
            // does.
            vel::Node* n = vel::Node::Create(nodeName, parent);
            n->AddComponent<Manager>();
            return n;
        }));
    LaunchManagers::Add(path);
}
}  // namespace

void DesktopTemplates::Register() {
    RegisterManager<PhysicalKeyboard>(kPhysicalKeyboard, "PhysicalKeyboard");
    RegisterManager<BackKey>(kBackKey, "BackKey");
    QuitFrame::Template();
}
