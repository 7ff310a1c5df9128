/*
 * Registers, under fixed keys, how the node of each ad manager is built. Managers without children
 * go through RegisterManagerTemplate; AdmobManager and ApplovinManager get a build function that
 * creates the node, adds the component and wires child components into its fields. Launch
 * registers on demand and then looks the templates up in launch order.
 */
#include "game/ads/AdsTemplates.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/ads/AdmobInterAOA.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdmobMrec.h"
#include "game/ads/ApplovinBanner.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/GDPRScript.h"
#include "game/core/ManagerTemplate.h"

namespace {

// Returns the component rather than its node, so the result can go straight into a manager's
// field.
template <class C>
C* Child(vel::Node* parent, const char* name) {
    return vel::Node::Create(name, parent)->AddComponent<C>();
}

}  // namespace

void AdsTemplates::Register() {
    RegisterManagerTemplate<FirebaseManager>(kFirebaseManager, "FirebaseManager");
    RegisterManagerTemplate<AppsflyerManager>(kAppsflyerManager, "AppsflyerManager");
    RegisterManagerTemplate<Game::GDPRScript>(kGDPRScript, "GDPRScript");

    vel::Templates::Register(vel::Template::Make<AdmobManager>(kAdmobManager, [](vel::Node* parent) {
        vel::Node* n = vel::Node::Create("AdmobManager", parent);
        auto* manager = n->AddComponent<AdmobManager>();
        manager->waitingFirebase = true;
        manager->admobInter = Child<AdmobInter>(n, "admobInter");
        // Held in a local because its index lists are filled before the manager gets the
        // reference. LoadAd reads these lists; left empty, they would preload nothing and each
        // slot would start its loader only when it first asks for an ad.
        auto* native = Child<AdmobNative>(n, "admobNative");
        native->lstIndexFirst = {kNativeIndexFirstLaunch};
        native->lstIndex = {kNativeIndexScreens};
        manager->admobNative = native;
        manager->admobBanner = Child<AdmobBanner>(n, "admobBanner");
        manager->admobAOA = Child<AdmobAOA>(n, "admobAOA");
        manager->admobReward = Child<AdmobReward>(n, "admobReward");
        // The results are dropped because AdmobManager has no field for these two components; they
        // exist only as children of its node.
        Child<AdmobInterAOA>(n, "AdmobInterAOA");
        Child<AdmobMrec>(n, "AdmobMrec");
        return n;
    }));

    vel::Templates::Register(vel::Template::Make<ApplovinManager>(kApplovinManager, [](vel::Node* parent) {
        vel::Node* n = vel::Node::Create("ApplovinManager", parent);
        auto* manager = n->AddComponent<ApplovinManager>();
        manager->appLovinInter = Child<ApplovinInter>(n, "appLovinInter");
        manager->applovinReward = Child<ApplovinReward>(n, "applovinReward");
        manager->applovinMrec = Child<ApplovinMrec>(n, "applovinMrec");
        Child<ApplovinBanner>(n, "ApplovinBanner");
        return n;
    }));
}

std::vector<const vel::Template*> AdsTemplates::Launch() {
    // The key tested is the one Register adds last, so finding it stands for the whole set. A
    // template registered after it would need this test moved to the new last key.
    if (!vel::Templates::Find(kApplovinManager)) Register();
    return {vel::Templates::Find(kFirebaseManager), vel::Templates::Find(kAppsflyerManager),
            vel::Templates::Find(kGDPRScript), vel::Templates::Find(kAdmobManager),
            vel::Templates::Find(kApplovinManager)};
}
