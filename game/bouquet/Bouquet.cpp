/*
 * Checks, restacks and stores a bouquet held as two lists, the message entries and the stage
 * objects, which are tied together only by position. ToJson writes the fields out as they stand.
 * FromJson reads them back through small typed readers that throw on a bad field, turns failures
 * into a reason text, and hands out a bouquet only after Check has passed it. Restack rewrites
 * drawing orders but leaves each object at its index, because that index decides which entry it
 * belongs to.
 */
#include "game/bouquet/Bouquet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/ObjectKinds.h"

namespace {

// The length announced by the first byte must equal the whole string: "é" is C3 A9, C3 >> 5 is 6,
// so 2 bytes are expected and 2 are there. A byte that cannot start a character gives 0, which no
// non-empty string matches. IsUtf8 then judges the remaining bytes.
bool OneCharacter(std::string_view s) {
    if (s.empty()) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    return length == s.size() && vel::IsUtf8(s);
}

const char* KindName(ObjectType kind) { return ObjectKinds::Of(kind).name; }

// `where` is put straight in front of the message, so it has to bring its own trailing space
// ("object 3 has no "id""). The reference points into `object`, which must outlive it.
const vel::Json& Field(const vel::Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw vel::JsonFieldError(where + "has no \"" + key + "\"");
    return *it;
}

// The limit is tested on the double, before narrowing to float; exactly 1e6 in either direction
// still passes.
float Number(const vel::Json& object, const char* key, const std::string& where) {
    const vel::Json& v = Field(object, key, where);
    if (!v.is_number()) throw vel::JsonFieldError(where + "\"" + key + "\" is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) throw vel::JsonFieldError(where + "\"" + key + "\" is out of range");
    return static_cast<float>(d);
}

std::string String(const vel::Json& object, const char* key, const std::string& where) {
    const vel::Json& v = Field(object, key, where);
    if (!v.is_string()) throw vel::JsonFieldError(where + "\"" + key + "\" is not a string");
    return v.get<std::string>();
}

bool Flag(const vel::Json& object, const char* key, const std::string& where) {
    const vel::Json& v = Field(object, key, where);
    if (!v.is_boolean()) throw vel::JsonFieldError(where + "\"" + key + "\" is not true or false");
    return v.get<bool>();
}

}  // namespace

std::string Bouquet::Text() const {
    std::string text;
    for (const auto& e : entries) text += e;
    return text;
}

// `paired` counts the entries matched so far and so is also the index of the next object. With
// entries "A", " ", "B", the space is skipped and "B" is compared with object 1, not 2.
std::string Bouquet::Check() const {
    size_t paired = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        if (IsBlank(e)) continue;
        if (!e.empty() && !OneCharacter(e)) return "entry " + std::to_string(i) + " is not one character";
        if (paired >= objects.size())
            return "entry " + std::to_string(i) + " has no object (" + std::to_string(objects.size()) + " objects)";
        const BouquetObject& o = objects[paired];
        // The two sides are equal exactly when the pair is wrong: a lettered kind with an empty
        // entry (true, true), or another kind with a character (false, false).
        if ((ObjectKinds::Of(o.kind).count == ObjectKind::Count::Lettered) == e.empty())
            return "entry " + std::to_string(i) + " does not belong to object " + std::to_string(paired) + " (a " +
                   KindName(o.kind) + ")";
        ++paired;
    }
    // The loop returns before `paired` can pass the object count, so only surplus objects are left
    // to report and the subtraction cannot wrap.
    if (paired != objects.size())
        return std::to_string(objects.size() - paired) + " objects have no entry in the message";
    for (size_t k = 0; k < objects.size(); ++k) {
        const BouquetObject& o = objects[k];
        const ObjectKind& kind = ObjectKinds::Of(o.kind);
        const std::string at = "object " + std::to_string(k);
        if (kind.count == ObjectKind::Count::Backdrop) return at + " is a " + kind.name;
        if (o.id.empty()) return at + " has no catalogue id";
        for (float v : {o.x, o.y, o.z, o.angle, o.scaleX, o.scaleY})
            if (!std::isfinite(v)) return at + " has a position, angle or scale that is not a number";
    }
    // Only kinds marked One are limited; lettered kinds may repeat freely.
    for (const ObjectKind& kind : ObjectKinds::All()) {
        if (kind.count != ObjectKind::Count::One) continue;
        const auto same =
            std::count_if(objects.begin(), objects.end(), [&](const BouquetObject& o) { return o.kind == kind.type; });
        if (same > 1) return "more than one " + std::string(kind.name);
    }
    return {};
}

bool Bouquet::Restack(size_t k, Stack to) {
    if (k >= objects.size()) return false;
    // The layer's objects as they draw now, back to front (ties in list order).
    std::vector<size_t> layer;
    // `layer` holds indices into `objects`, since the objects themselves must not move.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].layer == objects[k].layer) layer.push_back(i);
    std::stable_sort(layer.begin(), layer.end(),
                     [&](size_t a, size_t b) { return objects[a].order < objects[b].order; });
    std::vector<int> orders;
    for (size_t i : layer) orders.push_back(objects[i].order);
    // Ties are pushed upward and gaps stay: 5, 5, 6 becomes 5, 6, 7, while 1, 4, 4 becomes 1, 4,
    // 5. Without this, two objects sharing an order would not change places when the orders are
    // dealt out again.
    for (size_t j = 1; j < orders.size(); ++j) orders[j] = std::max(orders[j], orders[j - 1] + 1);
    // Removes the element whose value is k, not the one at position k; the others keep their
    // sequence.
    std::erase(layer, k);
    if (to == Stack::ToFront)
        layer.push_back(k);
    else
        layer.insert(layer.begin(), k);
    bool changed = false;
    // Deals the ascending orders out along the new sequence. With A, B, C at 1, 2, 3 and A sent to
    // the front, the sequence B, C, A receives 1, 2, 3. Splitting a tie counts as a change too,
    // even if k keeps its place.
    for (size_t j = 0; j < layer.size(); ++j) {
        changed |= objects[layer[j]].order != orders[j];
        objects[layer[j]].order = orders[j];
    }
    return changed;
}

// Tries the move on a copy, so the answer follows Restack's own rules. Only `objects` is copied
// because Restack reads nothing else.
bool Bouquet::CanRestack(size_t k, Stack to) const {
    Bouquet copy;
    copy.objects = objects;
    return copy.Restack(k, to);
}

std::string Bouquet::ToJson() const {
    vel::Json j = vel::Json::object();
    j["version"] = kVersion;
    j["entries"] = entries;
    vel::Json list = vel::Json::array();
    for (const BouquetObject& o : objects) {
        vel::Json e = vel::Json::object();
        // Stored by name and turned back through ObjectKinds::Named, so the text does not depend
        // on the enum's numeric values.
        e["kind"] = KindName(o.kind);
        e["id"] = o.id;
        e["x"] = o.x;
        e["y"] = o.y;
        e["z"] = o.z;
        e["angle"] = o.angle;
        e["scaleX"] = o.scaleX;
        e["scaleY"] = o.scaleY;
        e["mirrored"] = o.mirrored;
        e["order"] = o.order;
        e["layer"] = o.layer;
        list.push_back(std::move(e));
    }
    j["objects"] = std::move(list);
    j["spawn"] = {spawnX, spawnY, spawnZ};
    j["background"] = background;
    j["cameraMode"] = cameraMode;
    j["flowerSet"] = flowerSet;
    return vel::DumpJson(j);
}

std::optional<Bouquet> Bouquet::FromJson(std::string_view text, std::string* error) {
    // Each refusal goes through here; a null `error` just loses the reason.
    auto fail = [error](std::string why) -> std::optional<Bouquet> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    vel::Json j;
    std::string parseError;
    if (!vel::ParseJson(text, j, &parseError)) return fail("not JSON: " + parseError);
    if (!j.is_object()) return fail("not a JSON object");
    Bouquet b;
    try {
        // Read before the other fields, so that text of another version is refused for its version
        // and not for some field it lacks.
        const int version = vel::JsonInteger<int>(Field(j, "version", ""), "version");
        if (version != kVersion)
            return fail("version " + std::to_string(version) + " (this game reads " + std::to_string(kVersion) + ")");
        const vel::Json& entries = Field(j, "entries", "");
        if (!entries.is_array()) return fail("\"entries\" is not a list");
        for (const vel::Json& e : entries) {
            if (!e.is_string()) return fail("an entry is not a string");
            b.entries.push_back(e.get<std::string>());
        }
        const vel::Json& objects = Field(j, "objects", "");
        if (!objects.is_array()) return fail("\"objects\" is not a list");
        for (size_t k = 0; k < objects.size(); ++k) {
            const vel::Json& e = objects[k];
            const std::string where = "object " + std::to_string(k) + " ";
            if (!e.is_object()) return fail(where + "is not a JSON object");
            BouquetObject o;
            const std::string kind = String(e, "kind", where);
            const auto parsed = ObjectKinds::Named(kind);
            if (!parsed) return fail(where + "has an unknown kind \"" + vel::EscapedForLog(kind) + "\"");
            o.kind = *parsed;
            o.id = String(e, "id", where);
            o.x = Number(e, "x", where);
            o.y = Number(e, "y", where);
            o.z = Number(e, "z", where);
            o.angle = Number(e, "angle", where);
            o.scaleX = Number(e, "scaleX", where);
            o.scaleY = Number(e, "scaleY", where);
            o.mirrored = Flag(e, "mirrored", where);
            o.order = vel::JsonInteger<int>(Field(e, "order", where), "order");
            o.layer = String(e, "layer", where);
            b.objects.push_back(std::move(o));
        }
        const vel::Json& spawn = Field(j, "spawn", "");
        if (!spawn.is_array() || spawn.size() != 3) return fail("\"spawn\" is not a list of three numbers");
        // Lets the loop fill the three members in x, y, z order.
        float* at[] = {&b.spawnX, &b.spawnY, &b.spawnZ};
        for (size_t i = 0; i < 3; ++i) {
            // is_number has to come first: get<double> on another JSON type would throw and lose
            // this message.
            if (!spawn[i].is_number() || !std::isfinite(spawn[i].get<double>()))
                return fail("\"spawn\" is not a list of three numbers");
            *at[i] = static_cast<float>(spawn[i].get<double>());
        }
        b.background = String(j, "background", "");
        b.cameraMode = Flag(j, "cameraMode", "");
        // When the key is absent, the member's default of 1 stands.
        if (j.contains("flowerSet")) {
            b.flowerSet = vel::JsonInteger<int>(j["flowerSet"], "flowerSet");
            if (b.flowerSet != 1 && b.flowerSet != 2)
                return fail("flower set " + std::to_string(b.flowerSet) + " (there are sets 1 and 2)");
        }
    } catch (const vel::JsonFieldError& e) {
        // These messages already name the field, so they go out unchanged; the handler below adds
        // a prefix to everything else.
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(std::string("unreadable: ") + e.what());
    }
    // Comes last because the pairing can be judged only once both lists are complete.
    if (std::string broken = b.Check(); !broken.empty()) return fail("the pairing is broken: " + broken);
    return b;
}
