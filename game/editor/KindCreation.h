#pragma once
// KindCreation: the editor's call that places an object of each kind on the
// stage, the one column of the kinds' table (game/core/ObjectKinds.h) that
// needs the bouquet controller, kept here so the table stays below the editor.
//
// A create call places an object of the kind through the controller's own
// calls, from its catalogue entry (null: the id is not in the catalogue, the
// controller's fallback picture is used), as a tap on its cell does. A One
// kind's empty message entry comes with it; a Lettered kind's character entry
// is the caller's (AddLetter adds both), `letter` goes on its strip tab. A
// background also becomes the controller's background name.

#include <string>

#include "game/core/ObjectType.h"

class GameController;
class ObjectData;

namespace KindCreation {
using Create = void (*)(GameController& game, const ObjectData* entry, const std::string& id,
                        const std::string& letter);
// The create call of `type` (every kind of the table has one).
Create Of(ObjectType type);
}  // namespace KindCreation
