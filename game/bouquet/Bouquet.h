#pragma once
// Bouquet: the bouquet in progress as a plain value — no nodes, no pictures —
// so it can be compared, kept for undo and stored as a draft.
//
// - `entries`: the message, one entry per unit as the editor types it: a
//   character (one UTF-8 character), " " (space), "\n" (line break) or ""
//   (the entry of a wrapper, bow or pot).
// - `objects`: the stage objects in strip order. Positions, angles and scales
//   are local to the object's parent on the stage: a wrapper's to the stage
//   holder, every other object's to the spawn point (which hangs under the
//   wrapper while there is one, else under the holder at `spawn`).
// - `background`: the catalogue id of the background; `cameraMode` whether
//   the live camera picture stands in for it.
// - `flowerSet`: the flower set the keys carry (1 or 2).
//
// Pairing (Check): the k-th entry that is not a space or line break belongs
// to object k — there are as many of them as objects, a flower's is its
// character and a wrapper's, bow's or pot's is "". At most one wrapper, one
// bow and one pot; no background among the objects; every object has a
// catalogue id, a finite position, angle and scale.
//
// Stacking (Restack): object k goes in front of (or behind) every other object
// on its own drawing layer, and only those: a flower in front of or behind
// the other flowers — never in front of a wrapper's cone nor behind its back
// flap, which draw on other layers or below every flower's order — a pot in
// front of or behind the wrapper. The layer's objects keep their drawing
// orders as a set and are given them again in the new sequence (ties made
// distinct upward), so orders never drift below the layer's lowest one, and
// nothing else changes. False (nothing changed) when k is already there or
// out of range.
//
// JSON (ToJson/FromJson): {"version":1,"entries":[..],"objects":[{"kind",
// "id","x","y","z","angle","scaleX","scaleY","mirrored","order","layer"}],
// "spawn":[x,y,z],"background","cameraMode","flowerSet"}. FromJson refuses —
// with the reason, leaving `out` alone — text that does not parse, another
// version, a missing or mistyped field, a flower set other than 1 or 2, and a
// bouquet that breaks the pairing. "flowerSet" may be missing (a bouquet
// stored before there was a choice of sets): set 1.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ObjectType.h"

struct BouquetObject {
    ObjectType kind = ObjectType::Flower;
    std::string id;  // catalogue id
    float x = 0, y = 0, z = 0;
    float angle = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    bool mirrored = false;
    int order = 0;      // drawing order within the layer
    std::string layer;  // drawing layer name

    bool operator==(const BouquetObject&) const = default;
};

struct Bouquet {
    static constexpr int kVersion = 1;

    std::vector<std::string> entries;
    std::vector<BouquetObject> objects;
    float spawnX = 0, spawnY = 0, spawnZ = 0;
    std::string background;
    bool cameraMode = false;
    int flowerSet = 1;

    bool operator==(const Bouquet&) const = default;

    // Whether an entry is a space or line break (it pairs with no object).
    static bool IsBlank(std::string_view entry) { return entry == " " || entry == "\n"; }
    // The message the text box shows.
    std::string Text() const;
    // "" when the bouquet keeps every rule above, else the first rule broken.
    std::string Check() const;

    enum class Stack { ToFront, ToBack };
    bool Restack(size_t k, Stack to);
    // Whether Restack(k, to) would change anything.
    bool CanRestack(size_t k, Stack to) const;

    std::string ToJson() const;
    // The bouquet in `text`, or nothing with the reason in `error`.
    static std::optional<Bouquet> FromJson(std::string_view text, std::string* error = nullptr);
};
