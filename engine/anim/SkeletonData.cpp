/*
 * Turns the JSON text of a skeleton into a SkeletonData and looks its parts up by name. Parse
 * builds the JSON tree, then Read walks it in dependency order: bones, slots, skins, animations,
 * since the later sections name bones or slots that must already have a position. Names become
 * positions in the data's vectors along the way. A missing or mistyped optional value falls back
 * to a default, while a name that cannot be resolved ends the read with a message and the
 * half-filled data is dropped. Load runs Parse as a Resources loader and sends failures to the
 * log.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace vel {
namespace {

// A value of the wrong type counts as missing, so "x": "12" gives the fallback and no error.
float Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "rrggbbaa" or "rrggbb"; anything else is white.
Color ParseColor(const std::string& hex) {
    // The digit test matters because strtoul would accept signs and spaces and stop silently at a
    // bad character.
    if ((hex.size() != 8 && hex.size() != 6) ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return Color::White();
    // Two hex digits become 0..1: in "ff800040", channel(2) reads "80", which is 128 / 255, about
    // 0.5.
    auto channel = [&](size_t i) {
        return i + 2 <= hex.size() ? std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16) / 255.f : 1.f;
    };
    return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.f};
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times stay in file order; that includes negative times clamped to
    // 0.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// defaultValue stands in for a missing axis and should be the neutral one: 0 for translate, 1 for
// scale. A scale key with just "x": 2 then leaves y at its setup size.
std::vector<Key2> ReadKeys2(const Json& list, float defaultValue) {
    std::vector<Key2> keys;
    if (!list.is_array()) return keys;
    for (const Json& k : list) {
        if (!k.is_object()) continue;
        keys.push_back({std::max(0.f, Number(k, "time", 0)), Number(k, "x", defaultValue), Number(k, "y", defaultValue),
                        Curve::FromName(Text(k, "curve"))});
    }
    SortKeys(keys);
    return keys;
}

std::vector<Key1> ReadKeys1(const Json& list, const char* field, float defaultValue) {
    std::vector<Key1> keys;
    if (!list.is_array()) return keys;
    for (const Json& k : list) {
        if (!k.is_object()) continue;
        keys.push_back(
            {std::max(0.f, Number(k, "time", 0)), Number(k, field, defaultValue), Curve::FromName(Text(k, "curve"))});
    }
    SortKeys(keys);
    return keys;
}

// Gives back false so that a reader can report and leave in one statement; a null error drops the
// message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Positions of bones and slots by name while reading: a skeleton of n bones
// reads in O(n), not O(n²).
struct NameIndex {
    std::unordered_map<std::string, int> positions;
    int Find(const std::string& name) const {
        auto it = positions.find(name);
        return it == positions.end() ? -1 : it->second;
    }
};

// On false, `out` may hold part of the animation, so the caller has to discard it.
bool ReadAnimation(const NameIndex& boneIndex, const NameIndex& slotIndex, const std::string& name, const Json& j,
                   Animation& out, std::string* error) {
    out.name = name;
    // Taken as written and not compared with the keys: a key later than the duration is kept, and
    // a missing duration is 0.
    out.duration = std::max(0.f, Number(j, "duration", 0));
    if (auto bones = j.find("bones"); bones != j.end() && bones->is_object()) {
        for (const auto& [boneName, tl] : bones->items()) {
            const int bone = boneIndex.Find(boneName);
            if (bone < 0) return Fail(error, "animation " + name + ": unknown bone " + boneName);
            BoneTimeline timeline;
            timeline.bone = bone;
            // The contains test has to come first: operator[] on a const JSON object must not be
            // given an absent key.
            if (tl.contains("translate")) timeline.translate = ReadKeys2(tl["translate"], 0);
            if (tl.contains("rotate")) timeline.rotate = ReadKeys1(tl["rotate"], "angle", 0);
            if (tl.contains("scale")) timeline.scale = ReadKeys2(tl["scale"], 1);
            out.bones.push_back(std::move(timeline));
        }
    }
    if (auto slots = j.find("slots"); slots != j.end() && slots->is_object()) {
        for (const auto& [slotName, tl] : slots->items()) {
            const int slot = slotIndex.Find(slotName);
            if (slot < 0) return Fail(error, "animation " + name + ": unknown slot " + slotName);
            SlotTimeline timeline;
            timeline.slot = slot;
            // A key without a value means alpha 1, which leaves the slot's own colour alpha
            // unchanged.
            if (tl.contains("alpha")) timeline.alpha = ReadKeys1(tl["alpha"], "value", 1);
            out.slots.push_back(std::move(timeline));
        }
    }
    if (auto events = j.find("events"); events != j.end() && events->is_array()) {
        for (const Json& e : *events)
            if (e.is_object()) out.events.push_back({std::max(0.f, Number(e, "time", 0)), Text(e, "name")});
        SortKeys(out.events);
    }
    return true;
}

bool Read(const Json& root, SkeletonData& data, std::string* error) {
    if (!root.is_object()) return Fail(error, "not a JSON object");
    data.name = Text(root, "name");
    data.width = std::max(0.f, Number(root, "width", 0));
    data.height = std::max(0.f, Number(root, "height", 0));

    // Must be a named object that lives as long as `bones`, which may refer to it for the rest of
    // the function.
    const Json empty = Json::array();
    const Json& bones = root.contains("bones") ? root["bones"] : empty;
    if (!bones.is_array() || bones.empty()) return Fail(error, "a skeleton needs at least one bone");
    NameIndex boneIndex, slotIndex;
    for (const Json& b : bones) {
        BoneData bone;
        bone.name = Text(b, "name");
        if (bone.name.empty()) return Fail(error, "a bone has no name");
        // Bone names must be unique because parents, slots and animations refer to bones by name.
        if (boneIndex.Find(bone.name) >= 0) return Fail(error, "bone " + bone.name + " is listed twice");
        const std::string parent = Text(b, "parent");
        if (!parent.empty()) {
            bone.parent = boneIndex.Find(parent);
            // The bone itself is not indexed yet, so this also rejects a bone that is its own
            // parent, and cycles. Each stored parent position is thus lower than the bone's own,
            // and one forward pass meets parents first.
            if (bone.parent < 0) return Fail(error, "bone " + bone.name + ": parent " + parent + " must come first");
        }
        bone.x = Number(b, "x", 0);
        bone.y = Number(b, "y", 0);
        bone.rotation = Number(b, "rotation", 0);
        bone.scaleX = Number(b, "scaleX", 1);
        bone.scaleY = Number(b, "scaleY", 1);
        // Before the push the size is the position the bone is about to get: with two bones
        // stored, the third is entered as 2. The name must also be copied here, before the bone is
        // moved away.
        boneIndex.positions.emplace(bone.name, static_cast<int>(data.bones.size()));
        data.bones.push_back(std::move(bone));
    }

    if (auto slots = root.find("slots"); slots != root.end() && slots->is_array()) {
        for (const Json& s : *slots) {
            SlotData slot;
            slot.name = Text(s, "name");
            if (slot.name.empty()) return Fail(error, "a slot has no name");
            const std::string bone = Text(s, "bone");
            slot.bone = boneIndex.Find(bone);
            // A slot without a "bone" ends here too, since the empty name matches no bone.
            if (slot.bone < 0) return Fail(error, "slot " + slot.name + ": unknown bone " + bone);
            slot.attachment = Text(s, "attachment");
            slot.color = ParseColor(Text(s, "color"));
            // A later slot of the same name is still stored, but skins and animations resolve to
            // the first, as FindSlot does.
            slotIndex.positions.emplace(slot.name, static_cast<int>(data.slots.size()));  // the first of a name wins
            data.slots.push_back(std::move(slot));
        }
    }

    if (auto skins = root.find("skins"); skins != root.end() && skins->is_array()) {
        for (const Json& s : *skins) {
            Skin skin(Text(s, "name"));
            if (auto att = s.find("attachments"); att != s.end() && att->is_object()) {
                for (const auto& [slotName, path] : att->items()) {
                    const int slot = slotIndex.Find(slotName);
                    if (slot < 0) return Fail(error, "skin " + skin.name() + ": unknown slot " + slotName);
                    // A path that is not a string, such as null, is skipped and the skin leaves
                    // that slot unset; the slot name must exist even then.
                    if (path.is_string()) skin.SetAttachment(slot, path.get<std::string>());
                }
            }
            data.skins.push_back(std::move(skin));
        }
    }

    if (auto anims = root.find("animations"); anims != root.end() && anims->is_object()) {
        for (const auto& [name, a] : anims->items()) {
            if (!a.is_object()) return Fail(error, "animation " + name + " is not an object");
            Animation animation;
            // ReadAnimation has already filled in the error, so it is passed on unchanged.
            if (!ReadAnimation(boneIndex, slotIndex, name, a, animation, error)) return false;
            data.animations.push_back(std::move(animation));
        }
    }
    return true;
}

}  // namespace

// Scans from the front and gives the first match, or -1.
int SkeletonData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the skins vector, so it is valid while the data lives and that vector is
// not changed.
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const Skin& s : skins)
        if (s.name() == skinName) return &s;
    return nullptr;
}

// Points into the animations vector, under the same lifetime rule as FindSkin.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string* error) {
    Json root;
    std::string parseError;
    if (!ParseJson(json, root, &parseError)) {
        if (error) *error = "bad JSON: " + parseError;
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // Exceptions from the JSON library or from allocation become an ordinary failure: null plus
    // the message.
    try {
        if (!Read(root, *data, error)) return nullptr;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
    // The static's initialiser runs once, on the first call, so the loader is registered before
    // the request below needs it.
    static const bool registered = [] {
        Resources::RegisterLoader<SkeletonData>([](const std::string& path) -> std::shared_ptr<SkeletonData> {
            auto text = Resources::LoadText(path, ".skel.json");
            if (!text) {
                Log::Error("Skeleton: no file " + Resources::FileOf(path, ".skel.json").string());
                return nullptr;
            }
            // Parse's message goes to the log here because the loader can hand back just a null
            // pointer.
            std::string error;
            auto data = Parse(*text, &error);
            if (!data) Log::Error("Skeleton: " + path + ".skel.json is not usable: " + error);
            return data;
        });
        return true;
    }();
    (void)registered;
    return Resources::Load<SkeletonData>(resourcePath);
}

}  // namespace vel
