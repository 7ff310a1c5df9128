/*
 * Turns resource paths into files below one process-wide root and keeps loaded objects in a cache
 * shared by all callers. Load<T> ends in LoadErased, which answers from the cache or runs the
 * loader registered for the type. Cached objects stay until ClearCache drops them all or
 * ReleaseUnusedSceneResources finds those of a registered type that nobody else holds.
 */
#include "engine/core/Resources.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace vel {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root;
    return root;
}
// The type is part of the key, so one path can be cached as two kinds of object. A
// shared_ptr<void> still destroys the real type, because its control block remembers the deleter.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) { RootPath() = root; }
const fs::path& Resources::Root() { return RootPath(); }

// The extension is appended, not swapped in: "a.b" with ".png" gives "a.b.png".
fs::path Resources::FileOf(std::string_view path, std::string_view extension) {
    return RootPath() / (std::string(path) + std::string(extension));
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    std::error_code ec;
    return fs::is_regular_file(FileOf(path, extension), ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    return ReadFile(FileOf(path, extension));
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path dir = RootPath() / std::string(folder);
    // A missing folder sets ec, so the loop never runs and the list is empty.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string file = it->path().filename().string();
        // The size test rejects a file named just ".json", whose stem would be empty.
        if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
        const std::string stem = file.substr(0, file.size() - extension.size());
        if (stem.find('.') != std::string::npos) continue;  // "x.sprite.json" is a sidecar, not an asset
        out.push_back(std::string(folder) + "/" + stem);
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

const Template* Resources::LoadTemplate(std::string_view path) { return Templates::Find(path); }

std::map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    static std::map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto key = std::make_pair(type, std::string(path));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("Resources: no loader for the type of '" + std::string(path) + "'");
        return nullptr;
    }
    // No cache iterator is held across this call, so a loader may load other resources itself.
    auto value = loader->second(std::string(path));
    // A null result is not cached, so a later Load tries again.
    if (value) cache[key] = value;
    return value;
}

void Resources::ClearCache() { Cache().clear(); }

std::vector<std::type_index>& Resources::ReleasedWithScenes() {
    static std::vector<std::type_index> types;
    return types;
}

size_t Resources::ReleaseUnusedSceneResources() {
    const auto& types = ReleasedWithScenes();
    if (types.empty()) return 0;
    size_t released = 0;
    // Again until nothing moves: a sprite let go may leave its texture unused.
    for (bool again = true; again;) {
        again = false;
        for (auto it = Cache().begin(); it != Cache().end();) {
            const bool kind = std::find(types.begin(), types.end(), it->first.first) != types.end();
            // A count of 1 means the cache is the sole holder. A texture visited before its sprite
            // counts 2 in the first pass; the sprite goes, the second pass takes the texture, and
            // the third finds nothing.
            if (kind && it->second.use_count() == 1) {
                it = Cache().erase(it);
                ++released;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

}  // namespace vel
