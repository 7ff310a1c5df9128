#include "game/ui/BoxController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Logs.h"
#include "game/ui/BaseBox.h"
#include "game/ui/BaseScene.h"
#include "game/ui/FrameManager.h"

BoxController* BoxController::Instance() {
    // A box built before the controller in the same scene asks before the
    // controller's creation hook has run: find it then.
    if (!instance_ && vel::Engine::Exists()) instance_ = vel::Engine::Get().FindFirst<BoxController>();
    return instance_.Get();
}

void BoxController::OnCreate() {
    instance_ = this;
    node().SetName("BoxController");
    // Back presses are ignored from here until the first scene-loaded event clears the flag.
    isLoadingShow = true;
    loadedListener_ = vel::Engine::Get().scenes().AddLoadedListener([this](vel::Scene&) { OnSceneLoaded(); });
}

void BoxController::OnDestroy() {
    if (loadedListener_) vel::Engine::Get().scenes().RemoveLoadedListener(loadedListener_);
    loadedListener_ = 0;
    // Only the controller that is still the registered instance clears it, so destroying an older
    // one leaves its successor in place.
    if (instance_.Get() == this) instance_.Reset();
}

void BoxController::OnFrame() {
    auto& input = vel::Input::Get();
    // The diagnostic keys answer only while the debug console shows their lines,
    // so typing on a real keyboard never writes them.
    const bool diagnostics = diagnosticsShown_ && diagnosticsShown_();
    if (diagnostics && input.KeyWentDown("Space")) {
        for (auto& ref : boxStack)
            if (auto* box = ref.Get()) Logs::Log(" =============== " + box->node().name() + " ===============");
    }
    if (diagnostics && input.KeyWentDown("B")) Logs::LogError(CountLenght());
    // The back key closes the top box, as players expect of a phone game.
    if (input.KeyWentUp("Escape") || input.KeyWentUp("AC Back")) ProcessBackBtn();
}

void BoxController::AddNewBackObj(BaseBox* box) {
    if (!box) return;
    boxStack.emplace_back(box);
    Relayer();
}

// The empty callback fires only when this call takes out the last entry; calling it on an already
// empty stack does nothing. Relayer runs after the callback, so it also covers a box opened from
// there.
void BoxController::Remove() {
    if (boxStack.empty()) return;
    boxStack.pop_back();
    if (boxStack.empty()) OnStackEmpty();
    Relayer();
}

void BoxController::AddBoxSave(const std::string& idPopup, std::function<void()> actionOpen) {
    const bool known = std::any_of(lstActionSaveBox.begin(), lstActionSaveBox.end(),
                                   [&](const auto& entry) { return entry.first == idPopup; });
    // The first action saved under an id wins; saving again changes nothing until RemoveBoxSave
    // drops the entry. List order is also the reopening order.
    if (!known) lstActionSaveBox.emplace_back(idPopup, std::move(actionOpen));
}

void BoxController::RemoveBoxSave(const std::string& idPopup) {
    std::erase_if(lstActionSaveBox, [&](const auto& entry) { return entry.first == idPopup; });
}

// Runs the saved actions without removing them, so they stay available for the next load or back
// press. The result is true only if at least one entry had an action to run.
bool BoxController::OpenBoxSave() {
    bool any = false;
    // A reopened box may save or drop entries while we walk them.
    const auto entries = lstActionSaveBox;
    for (const auto& [id, action] : entries)
        if (action) {
            action();
            any = true;
        }
    return any;
}

void BoxController::ProcessBackBtn() {
    if (isLoadingShow || isLockEscape) return;
    // A blocking panel ("No connection") is drawn over the boxes and keeps the key from them.
    if (FrameManager::HasInstance())
        if (FrameManager* frames = FrameManager::Instance(); frames && frames->BlockingVisible()) return;
    if (!boxStack.empty()) {
        if (auto* top = boxStack.back().Get())
            top->Close();
        else
            Remove();  // a box destroyed while open: drop its entry
        return;
    }
    if (!OpenBoxSave()) OnPressEscapeStackEmpty();
}

void BoxController::OnPressEscapeStackEmpty() {
    FindScene();
    if (auto* scene = currentScene.Get()) scene->OnEscapeWhenStackBoxEmpty();
}

void BoxController::OnStackEmpty() {
    if (actionStackEmty) actionStackEmty();
}

bool BoxController::IsShowingPopup() const {
    return std::any_of(boxStack.begin(), boxStack.end(), [](const vel::Ref<BaseBox>& ref) {
        const BaseBox* box = ref.Get();
        return box && box->isPopup;
    });
}

void BoxController::GetBoxAsync(BaseBox* instance, BoxAction OnLoadedFirst, BoxAction OnLoaded,
                                std::string resourcePath) {
    StartRoutine(GetBoxAsyncHandle(instance, std::move(OnLoadedFirst), std::move(OnLoaded), std::move(resourcePath)));
}

vel::Routine BoxController::GetBoxAsyncHandle(vel::Ref<BaseBox> instance, BoxAction OnLoadedFirst, BoxAction OnLoaded,
                                              std::string resourcePath) {
    if (!instance) {
        // Resources hand their templates over on a later frame, as a device load would.
        co_await vel::NextFrame{};
        const vel::Template* t = vel::Resources::LoadTemplate(resourcePath);
        if (!t) {
            Logs::LogError("[BoxController] No box template at " + resourcePath);
            co_return;
        }
        if (!t->RootIs<BaseBox>()) {
            Logs::LogError("[BoxController] The template " + resourcePath + " is not a box");
            co_return;
        }
        vel::Node* root = vel::Instantiate(*t, nullptr);
        BaseBox* box = root ? root->GetComponent<BaseBox>() : nullptr;
        if (!box) {
            Logs::LogError("[BoxController] The template " + resourcePath + " built no box");
            if (root) vel::Destroy(root);
            co_return;
        }
        instance = box;
        if (OnLoadedFirst) OnLoadedFirst(box);
    }
    if (OnLoaded && instance) OnLoaded(instance.Get());
}

void BoxController::OnSceneLoaded() {
    FindScene();
    // Cleared before the saved boxes reopen, since those push themselves onto the stack and would
    // be lost if it were emptied afterwards.
    boxStack.clear();
    OpenBoxSave();
    isLoadingShow = false;
}

void BoxController::FindScene() {
    // Searches only when the reference is empty, so a found scene object is reused until it goes
    // away.
    if (!currentScene) currentScene = vel::Engine::Get().FindFirst<BaseScene>();
}

void BoxController::Relayer() {
    int index = 0;
    for (auto& ref : boxStack) {
        BaseBox* box = ref.Get();
        if (!box) continue;
        if (box->isPopup) {
            if (auto* canvas = box->popupCanvas.Get()) {
                canvas->sortingOrder = index + BASE_INDEX_LAYER;
                canvas->planeDistance = 5;
                if (box->OnChangeLayer) box->OnChangeLayer(vel::SortingLayers::OrderOf(canvas->sortingLayerName));
                index += 40;
            }
        } else {
            // Drawn in its parent's order: the box opened last comes last, over the others.
            box->node().SetAsLastSibling();
        }
    }
}
