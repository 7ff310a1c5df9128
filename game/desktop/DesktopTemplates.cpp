/*
 * Offers the two desktop managers as templates; a name that is already registered is skipped, so
 * its existing template stays.
 */
#include "game/desktop/DesktopTemplates.h"

#include "engine/core/Template.h"
#include "game/desktop/BackKey.h"
#include "game/desktop/PhysicalKeyboard.h"
#include "game/core/ManagerTemplate.h"

void DesktopTemplates::Register() {
    if (!vel::Templates::Find(kPhysicalKeyboard))
        RegisterManagerTemplate<PhysicalKeyboard>(kPhysicalKeyboard, "PhysicalKeyboard");
    if (!vel::Templates::Find(kBackKey)) RegisterManagerTemplate<BackKey>(kBackKey, "BackKey");
}
