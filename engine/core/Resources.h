#pragma once
// Resources: the game's built-in assets, found by path.
//
// A resource path has no extension and uses "/" ("UI/CollectionFrame",
// "Items", "Sprites/Flowers/Theme1/Flower_1_Q"). It names either a registered
// template (Templates) or a file below the asset root, whose extension says
// what it is (.png picture, .wav/.ogg sound, .json data asset).
//
// - LoadText / ListFolder read files below the root.
// - Load<T>(path) goes through a loader registered for T by a higher layer
//   (pictures by the renderer, clips by the audio layer, ...), caching one
//   shared object per (type, path). Missing files give null, and the loader
//   logs why. The cache is cleared when the engine shuts down, since most
//   resources belong to a device.
// - The root comes from Engine's configuration: the folder the asset
//   generator writes, or $VELUMBRA_ASSETS.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vel {

class Template;

class Resources {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The file of a resource path with an extension, e.g. (".png").
    static std::filesystem::path FileOf(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension);
    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json");
    // Resource paths (no extension) of the files in a folder with that
    // extension, sorted by name. Not recursive.
    static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension);
    static const Template* LoadTemplate(std::string_view path);

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }
    static void ClearCache();
    // Resources of type T are let go when the scenes that used them go: when
    // an unloaded scene is freed, cached T nobody else holds leave the cache
    // (they come back from disk on the next Load). For pictures, which belong
    // to a device; data assets are never let go (game code keeps raw pointers
    // to them).
    template <class T>
    static void ReleaseWithScenes() {
        ReleasedWithScenes().push_back(std::type_index(typeid(T)));
    }
    // What the engine calls once unloaded scenes are freed; returns how many left the cache.
    static size_t ReleaseUnusedSceneResources();

  private:
    static std::vector<std::type_index>& ReleasedWithScenes();
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace vel
