/*
 * Collects the templates of the launch managers into one ordered list. Paths given to Add wait in
 * a list kept for the whole run, and Templates looks them up only when it is called, so a path may
 * be added before its template is registered. The core templates are registered on demand by the
 * first Templates call that does not find them.
 */
#include "game/scenes/LaunchManagers.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/ads/AdsTemplates.h"
#include "game/core/DataManager.h"
#include "game/core/Logs.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/ManagerTemplate.h"
#include "game/core/PoolManager.h"
#include "game/core/SoundManager.h"
#include "game/menus/CheckConnectInternet.h"

namespace {

// The list is built on the first call, so Add works at whatever point of the start-up it is used.
std::vector<std::string>& Added() {
    static std::vector<std::string> paths;
    return paths;
}

const vel::Template* FindLogged(const std::string& path) {
    const vel::Template* t = vel::Templates::Find(path);
    if (!t) Logs::LogError("LaunchManagers - no template " + path + "; the launch goes on without it");
    return t;
}

}  // namespace

void LaunchManagers::RegisterCoreTemplates() {
    RegisterManagerTemplate<DataManager>(kDataManager, "DataManager");
    RegisterManagerTemplate<MainThreadDispatcher>(kMainThreadDispatcher, "MainThreadDispatcher");
    RegisterManagerTemplate<PoolManager>(kPoolManager, "PoolManager");
    RegisterManagerTemplate<CheckConnectInternet>(kCheckConnectInternet, "CheckConnectInternet");
    vel::Templates::Register(vel::Template::Make<SoundManager>(kSoundManager, [](vel::Node* parent) {
        // The clip loader is registered before the Load of the button click further down, which
        // depends on it.
        vel::AudioClip::RegisterResourceLoader();
        vel::Node* n = vel::Node::Create("SoundManager", parent);
        auto* sound = n->AddComponent<SoundManager>();
        auto* music = vel::Node::Create("musicAudioSource", n)->AddComponent<vel::AudioPlayer>();
        music->SetLoop(true);
        sound->musicAudioSource = music;
        sound->soundAudioSource = vel::Node::Create("soundAudioSource", n)->AddComponent<vel::AudioPlayer>();
        sound->soundButton = vel::Resources::Load<vel::AudioClip>("Sounds/Click_Button");
        return n;
    }));
}

// A path added twice keeps its first position, so the launch order follows the first Add.
void LaunchManagers::Add(const std::string& path) {
    auto& paths = Added();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

// One path stands for the whole core set: registering it alone elsewhere would leave the other
// four unregistered here.
std::vector<const vel::Template*> LaunchManagers::Templates() {
    if (!vel::Templates::Find(kCheckConnectInternet)) RegisterCoreTemplates();
    std::vector<const vel::Template*> out;
    for (const char* path : {kDataManager, kMainThreadDispatcher, kSoundManager, kPoolManager, kCheckConnectInternet})
        if (const vel::Template* t = FindLogged(path)) out.push_back(t);
    for (const std::string& path : Added())
        if (const vel::Template* t = FindLogged(path)) out.push_back(t);
    // Null entries from the ads are dropped without a log line, unlike the paths above.
    for (const vel::Template* t : AdsTemplates::Launch())
        if (t) out.push_back(t);
    return out;
}
