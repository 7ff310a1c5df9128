/*
 * Ties the names of the menu screens to the functions that build them, and passes two further
 * calls on to the screen builders. A screen can be registered with the others through Register or
 * fetched alone through its getter.
 */
#include "game/scenes/FlowPanels.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/menus/ConnectFrame.h"
#include "game/menus/ContinentsFrame.h"
#include "game/menus/HomeFrame.h"
#include "game/menus/LevelMenuFrame.h"
#include "game/menus/LevelMenuGroup.h"
#include "game/scenes/screens/ConnectPanel.h"
#include "game/scenes/screens/ContinentsScreen.h"
#include "game/scenes/screens/HomeScreen.h"
#include "game/scenes/screens/LevelMenu.h"
#include "game/scenes/screens/LoadingScreen.h"

namespace FlowPanels {

using vel::Node;

// Each name and builder pair here is repeated in a getter below; change both together, or the
// screen built will depend on which ran first.
void Register() {
    vel::Templates::Register(vel::Template::Make<HomeFrame>(kHomeFrame, HomeScreen::Build));
    vel::Templates::Register(vel::Template::Make<ContinentsFrame>(kContinentsFrame, ContinentsScreen::Build));
    vel::Templates::Register(vel::Template::Make<ConnectFrame>(kConnectFrame, ConnectPanel::Build));
    vel::Templates::Register(vel::Template::Make<LevelMenuGroup>(kLevelMenuGroup, LevelMenu::BuildPage));
    vel::Templates::Register(vel::Template::Make<LevelMenuFrame>(kLevelMenuFrame, LevelMenu::Build));
}

// The getters do not need Register to have run: Ensure registers the template if it is absent and
// returns it.
const vel::Template* HomeFrameTemplate() { return vel::Templates::Ensure<HomeFrame>(kHomeFrame, HomeScreen::Build); }
const vel::Template* ContinentsFrameTemplate() {
    return vel::Templates::Ensure<ContinentsFrame>(kContinentsFrame, ContinentsScreen::Build);
}
const vel::Template* ConnectFrameTemplate() {
    return vel::Templates::Ensure<ConnectFrame>(kConnectFrame, ConnectPanel::Build);
}
const vel::Template* LevelMenuFrameTemplate() {
    return vel::Templates::Ensure<LevelMenuFrame>(kLevelMenuFrame, LevelMenu::Build);
}
// The group is built by BuildPage, while the frame above uses Build.
const vel::Template* LevelMenuGroupTemplate() {
    return vel::Templates::Ensure<LevelMenuGroup>(kLevelMenuGroup, LevelMenu::BuildPage);
}

const char* ContinentName(int index) { return ContinentsScreen::Name(index); }

SceneLoaderManager* BuildSceneLoader(Node* parent) { return LoadingScreen::Build(parent); }

}  // namespace FlowPanels
