#pragma once
// BouquetEditor: the bridge between the live editor (GameController, its
// stage objects, the strip, the gizmo, the background and camera mode) and
// the Bouquet value.
//
// - Capture(game): the bouquet the editor shows now — the message entries,
//   every stage object in strip order with its catalogue id and its local
//   transform, mirroring, drawing order and layer, the spawn point, the
//   background id, camera mode and the flower set of the keys.
// - Apply(game, b): makes the editor show `b` exactly, so Capture(game) == b
//   afterwards: nothing is done when it already does; otherwise every stage
//   object and strip tab is removed and `b`'s are made again from the
//   catalogue (through the controller's own creation calls, so tabs, ids and
//   the spawn point follow the usual rules), then given their transforms; the
//   message, background and camera mode follow; a change of flower set
//   changes the keys (FlowerSetSwitch::UseFlowerSet) before anything is made. An id missing from the
//   catalogue keeps the controller's fallback picture. The gizmo stays shown
//   or hidden as it was (shown on the last object). A bouquet that breaks the
//   pairing is refused (false, nothing changed).
// Main thread only.

#include "game/bouquet/Bouquet.h"

class GameController;

namespace BouquetEditor {
Bouquet Capture(const GameController& game);
bool Apply(GameController& game, const Bouquet& bouquet);
}  // namespace BouquetEditor
