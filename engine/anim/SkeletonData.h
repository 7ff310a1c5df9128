#pragma once
// SkeletonData: the shared, read-only description of a skeleton, read from a
// ".skel.json" file: bones, slots, skins and animations.
//
// File format (pixels, y up, the origin at the centre of the width × height
// box):
//   {"name", "width", "height",
//    "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],
//    "slots": [{"name", "bone", "attachment", "color": "rrggbbaa"}],
//    "skins": [{"name", "attachments": {slot name: picture path}}],
//    "animations": {name: {"duration",
//        "bones": {bone: {"translate": [{"time","x","y","curve"}],
//                         "rotate": [{"time","angle","curve"}],
//                         "scale": [{"time","x","y","curve"}]}},
//        "slots": {slot: {"alpha": [{"time","value","curve"}]}},
//        "events": [{"time","name"}]}}}
// - Bones are listed parents first; "parent" names an earlier bone (absent or
//   empty: a root). Missing numbers take the identity (0, scale 1).
// - A slot's "attachment" names what it shows in the setup pose; the skins
//   map slots to picture paths, and the skin named "default" is applied when
//   the skeleton is made. A slot no skin maps shows its "attachment" taken as
//   a picture path. Slots draw in list order, later ones on top. A picture is
//   drawn at its pixel size with its sidecar pivot (see SkeletonAtlas) on
//   its bone's origin, following the bone's world transform.
// - Animations keep their JSON order; see Animation.h for timeline values.
// Parse() checks the file and rejects what would break a pose (unknown bone
// or slot names, a parent after its child) with a message; unsorted keys are
// sorted; negative durations read as 0.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace vel {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // picture path, empty: nothing
    Color color;
};

class SkeletonData {
  public:
    std::string name;
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    // -1 / null when absent.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    // Parses the JSON text; null with `error` set when it is not a usable skeleton.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string* error = nullptr);
    // The skeleton at a resource path ("Spine/Logo" reads Spine/Logo.skel.json
    // below the asset root), cached by Resources; null (logged) when missing or bad.
    static std::shared_ptr<SkeletonData> Load(std::string_view resourcePath);
};

}  // namespace vel
