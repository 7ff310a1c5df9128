// Skeleton data: a refused file says why; an accepted one only points inside
// itself (every parent an earlier bone, every slot on a bone), so posing it
// can never read past a list.
#include "engine/anim/SkeletonData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto skeleton = vel::SkeletonData::Parse(AsText(data, size), &error);
    if (!skeleton) {
        FUZZ_CHECK(!error.empty(), "a refused skeleton says why");
        return 0;
    }
    const int bones = static_cast<int>(skeleton->bones.size());
    for (int i = 0; i < bones; ++i) {
        const int parent = skeleton->bones[i].parent;
        FUZZ_CHECK(parent >= -1 && parent < i, "a bone's parent comes before it");
        FUZZ_CHECK(skeleton->FindBone(skeleton->bones[i].name) >= 0, "every bone is found by its name");
    }
    for (const auto& slot : skeleton->slots) FUZZ_CHECK(slot.bone >= 0 && slot.bone < bones, "a slot sits on a bone");
    return 0;
}
