/*
 * Reads the picture catalogue from JSON into shared entries and hands out filtered lists of them.
 * Load registers the loader if needed and asks the resource cache; the loader fetches the text and
 * passes it to Parse. Parse takes both lists through ListOf and ReadEntry, which log what they
 * refuse, so one bad entry or list leaves the rest usable. Entries are appended in file order, and
 * the getters keep that order.
 */
#include "game/core/ObjectDataSO.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "game/core/Logs.h"
#include "game/core/ObjectKinds.h"

namespace {

// The six shared fields of an entry; false (logged) when the entry cannot be used.
struct EntryFields {
    std::string id;
    ObjectType objectType = ObjectType::Flower;
    bool isShare = false;
    LevelTheme theme = LevelTheme::None;
    std::string icon, sprite, topSprite;
};

// On false, out may be partly filled, since id is written before the checks; Parse therefore uses
// a new EntryFields for each entry.
bool ReadEntry(const vel::Json& j, std::string_view source, std::string_view list, size_t index, EntryFields& out) {
    const std::string where = std::string(source) + " " + std::string(list) + "[" + std::to_string(index) + "]";
    if (!j.is_object()) {
        Logs::LogWarning("ObjectDataSO - skipped " + where + ": not an object");
        return false;
    }
    try {
        out.id = j.value("id", std::string());
        // A missing objectType reads as 0, which is Flower, so such an entry in the wrapper list
        // is stored but left out by GetListWrapperData.
        const int type = vel::JsonInteger<int>(j, "objectType", 0);
        const int theme = vel::JsonInteger<int>(j, "theme", 0);
        const std::optional<ObjectType> kind = ObjectKinds::FromInt(type);
        if (!kind) {
            Logs::LogWarning("ObjectDataSO - skipped " + where + ": unknown objectType " + std::to_string(type));
            return false;
        }
        // The cast below needs a checked number; a theme numbered above Theme2 is refused until
        // this bound is raised.
        if (theme < 0 || theme > static_cast<int>(LevelTheme::Theme2)) {
            Logs::LogWarning("ObjectDataSO - skipped " + where + ": unknown theme " + std::to_string(theme));
            return false;
        }
        out.objectType = *kind;
        out.theme = static_cast<LevelTheme>(theme);
        out.isShare = j.value("isShare", false);
        out.icon = j.value("icon", std::string());
        out.sprite = j.value("sprite", std::string());
        out.topSprite = j.value("topSprite", std::string());
    } catch (const std::exception& e) {
        // A field whose read throws drops this entry alone, and the loop in Parse goes on.
        Logs::LogWarning("ObjectDataSO - skipped " + where + ": " + e.what());
        return false;
    }
    return true;
}

// An absent list is passed over silently, while one of the wrong shape is logged; both give null,
// and Parse leaves that list empty. The pointer refers into root and must not outlive it.
const vel::Json* ListOf(const vel::Json& root, const char* name, std::string_view source) {
    auto it = root.find(name);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
        Logs::LogWarning("ObjectDataSO - " + std::string(source) + ": " + name + " is not a list");
        return nullptr;
    }
    return &*it;
}

}  // namespace

// Copies the shared pointers, not the entries, so a caller may reorder or trim its list without
// touching the catalogue.
std::vector<std::shared_ptr<ObjectData>> ObjectDataSO::GetListObjectData(ObjectType type, bool isShare,
                                                                         LevelTheme theme) const {
    std::vector<std::shared_ptr<ObjectData>> out;
    for (const auto& e : listObjectDatas)
        if (e && e->ObjectType() == type && (isShare || e->Theme() == theme)) out.push_back(e);
    return out;
}

std::vector<std::shared_ptr<WrapperData>> ObjectDataSO::GetListWrapperData() const {
    std::vector<std::shared_ptr<WrapperData>> out;
    for (const auto& e : listWrapperDatas)
        if (e && e->ObjectType() == ObjectType::Wrapper) out.push_back(e);
    return out;
}

std::shared_ptr<ObjectDataSO> ObjectDataSO::Parse(std::string_view text, std::string_view source) {
    auto so = std::make_shared<ObjectDataSO>();
    vel::Json root;
    std::string error;
    if (!vel::ParseJson(text, root, &error) || !root.is_object()) {
        // error is empty when the text parses but its root is, say, an array; the fallback wording
        // covers that case.
        Logs::LogError("ObjectDataSO - " + std::string(source) + " cannot be read, the catalogue is empty: " +
                       (error.empty() ? std::string("not a JSON object") : error));
        return so;
    }
    if (const vel::Json* list = ListOf(root, "listObjectDatas", source)) {
        for (size_t i = 0; i < list->size(); ++i) {
            EntryFields f;
            if (!ReadEntry((*list)[i], source, "listObjectDatas", i, f)) continue;
            so->listObjectDatas.push_back(
                std::make_shared<ObjectData>(f.id, f.objectType, f.isShare, f.theme, f.icon, f.sprite));
        }
    }
    if (const vel::Json* list = ListOf(root, "listWrapperDatas", source)) {
        for (size_t i = 0; i < list->size(); ++i) {
            EntryFields f;
            if (!ReadEntry((*list)[i], source, "listWrapperDatas", i, f)) continue;
            so->listWrapperDatas.push_back(
                std::make_shared<WrapperData>(f.id, f.objectType, f.isShare, f.theme, f.icon, f.sprite, f.topSprite));
        }
    }
    return so;
}

void ObjectDataSO::RegisterLoader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    vel::Resources::RegisterLoader<ObjectDataSO>([](const std::string& path) -> std::shared_ptr<ObjectDataSO> {
        // Absent text gives null, whereas unreadable text still gives an empty catalogue, so
        // callers of Load have to check for null.
        auto text = vel::Resources::LoadText(path, ".json");
        if (!text) {
            Logs::LogError("ObjectDataSO - no catalogue at " + vel::Resources::FileOf(path, ".json").string());
            return nullptr;
        }
        return Parse(*text, path);
    });
}

std::shared_ptr<ObjectDataSO> ObjectDataSO::Load(std::string_view path) {
    RegisterLoader();
    return vel::Resources::Load<ObjectDataSO>(path);
}
