#pragma once
// RegisterManagerTemplate: the template of a long-lived manager, the kind the
// launch builds under GameManager ("Managers/..."): one node named `nodeName`
// carrying a default-made Manager, which takes its place as the scene's one
// Manager when built. Registering a path again replaces its template, as
// vel::Templates::Register does.
//
//   RegisterManagerTemplate<DataManager>("Managers/DataManager", "DataManager");

#include "engine/core/Node.h"
#include "engine/core/Template.h"

template <class Manager>
void RegisterManagerTemplate(const char* path, const char* nodeName) {
    vel::Templates::Register(vel::Template::Make<Manager>(path, [nodeName](vel::Node* parent) {
        vel::Node* n = vel::Node::Create(nodeName, parent);
        n->AddComponent<Manager>();
        return n;
    }));
}
