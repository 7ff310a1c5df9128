/*
 * Runs the bouquet stage: keys add entries and objects, a touch selects, and finished edits become
 * history steps and a timed draft. Two lists must stay in step: the k-th non-blank entry of
 * listTextInput belongs to object k of listSpawnedObject, and strip tab k to the same object.
 * Editing methods set maybeChanged_, and OnLateFrame calls RecordEdit once no gesture is running.
 * Undo and Redo go through BouquetEditor::Apply, which calls back into the creation and deletion
 * methods here.
 */
#include "game/editor/GameController.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PointerBlockers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bouquet/DraftStore.h"
#include "game/core/Extentions.h"
#include "game/core/Logs.h"
#include "game/editor/BouquetEditor.h"
#include "game/core/Constant.h"
#include "game/editor/ObjectController.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/Wrapper.h"
#include "game/editor/OrderTabGroup.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/GameCameraModController.h"

namespace {

// Blank entries have no stage object. The empty string is not blank: it is the entry of a wrapper,
// bow or pot, and counts when entries are paired with objects.
bool IsBlank(const std::string& entry) { return entry == " " || entry == "\n"; }

// Pairs compare by their first number, so the layer decides and the order only breaks ties: (1,
// 50) is behind (2, 3).
std::pair<int, int> RankOf(const vel::SpriteRenderer& r) {
    return {vel::SortingLayers::OrderOf(r.sortingLayerName), r.sortingOrder};
}

// Where a touched object stands in the drawing: (sorting layer, order). A
// wrapper's box also holds its back flap, drawn behind the flowers, so it
// ranks by the back-most of its two pictures: inside the cone a flower, bow
// or pot is taken first, and the wrapper only where nothing else is.
std::pair<int, int> TouchRank(const ObjectBase& object) {
    const vel::SpriteRenderer* main = object.SpriteRenderer();
    std::pair<int, int> rank = main ? RankOf(*main) : std::pair<int, int>{INT_MIN, INT_MIN};
    if (const auto* wrapper = dynamic_cast<const Wrapper*>(&object))
        if (const vel::SpriteRenderer* flap = wrapper->topSpriteRenderer.Get(); flap && flap->sprite)
            rank = std::min(rank, RankOf(*flap));
    return rank;
}

float RandomTilt() {
    // Uniform over [-30, 30], both ends included.
    std::uniform_real_distribution<float> tilt(-30.0f, std::nextafter(30.0f, 31.0f));
    // The distribution leaves out its upper end, so that end is the next float above 30; the clamp
    // catches a result that lands beyond 30.
    return std::clamp(tilt(Extentions::rng()), -30.0f, 30.0f);
}

}  // namespace

::CameraSupport* GameController::CameraSupport() const { return cameraSupport.Get(); }

vel::ui::Canvas* GameController::GameplayCanvas() const { return gameplayCanvas.Get(); }

void GameController::SetOrderTabGroup(::OrderTabGroup* group) { orderTabGroup = group; }

// ---------------------------------------------------------------- start

void GameController::OnFirstFrame() {
    // Adopts the wrapper already standing in the scene as object 0: it gets a kind, an id, a tab
    // and an empty entry. The entry is pushed by hand because AddNewObject does not touch the
    // text. Without such a wrapper the stage starts with no objects.
    listTextInput.clear();
    if (textBox) textBox->SetText("");
    CreateBackgroundObject(defaultBGSprite);
    nameBG = kStartBackgroundId;
    if (!currentWrapperObj) return;
    currentWrapperObj->kind = ObjectType::Wrapper;
    if (currentWrapperObj->catalogueId.empty()) currentWrapperObj->catalogueId = kStartWrapperId;
    // The spawn point hangs under the wrapper, so everything made on it moves with the wrapper.
    if (spawnPos) spawnPos->SetParent(&currentWrapperObj->node(), true);
    AddNewObject(currentWrapperObj.Get(), iconDefaultWrapper, "");
    listTextInput.push_back("");
}

// ---------------------------------------------------------------- message

void GameController::CombineTextInput() {
    maybeChanged_ = true;
    std::string text;
    for (const auto& entry : listTextInput) text += entry;
    if (textBox) textBox->SetText(text);
}

// Spaces and line breaks count towards the limit: "", "a", " ", "\n" has length 3.
int GameController::MessageLength() const {
    // The wrapper, bow and pot keep empty entries: they are no characters.
    return static_cast<int>(
        std::count_if(listTextInput.begin(), listTextInput.end(), [](const std::string& e) { return !e.empty(); }));
}

namespace {
bool RefusedAsFull(const GameController& game) {
    if (!game.MessageFull()) return false;
    vel::Log::Warning("GameController: the message is full (" + std::to_string(GameController::kMaxMessageLength) +
                      " characters); the key is left out");
    return true;
}
}  // namespace

// The limit is checked before either list changes, so a refused key cannot leave an entry without
// its flower. CreateFlowerObject adds no entry itself.
void GameController::AddLetter(const std::string& letter, SpritePtr sprite, const std::string& id) {
    if (RefusedAsFull(*this)) return;
    listTextInput.push_back(letter);
    CombineTextInput();
    CreateFlowerObject(std::move(sprite), letter, id);
}

void GameController::AddSpacing() {
    if (RefusedAsFull(*this)) return;
    listTextInput.push_back(" ");
    CombineTextInput();
}

void GameController::BreakLine() {
    if (RefusedAsFull(*this)) return;
    listTextInput.push_back("\n");
    CombineTextInput();
}

// A non-blank last entry belongs to the last object, so both go together. With "", "a", " " the
// first call removes only the space, and the second removes "a" and its flower.
void GameController::DeleteLastLetter() {
    if (listTextInput.empty()) return;
    if (!IsBlank(listTextInput.back())) DeleteObject(static_cast<int>(listSpawnedObject.size()) - 1);
    listTextInput.pop_back();
    CombineTextInput();
}

// `index` counts objects, not entries, so each blank passed shifts the match by one. With "", "a",
// " ", "b" and index 2, the space makes blanks 1, entry 3 equals 2 + 1, and "b" goes together with
// object 2.
void GameController::DeleteLetterByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(listTextInput.size())) return;
    int blanks = 0;
    for (size_t i = 0; i < listTextInput.size(); ++i) {
        if (IsBlank(listTextInput[i])) {
            ++blanks;
            continue;
        }
        if (static_cast<int>(i) == index + blanks) {
            listTextInput.erase(listTextInput.begin() + static_cast<std::ptrdiff_t>(i));
            CombineTextInput();
            break;
        }
    }
    DeleteObject(index);
}

// ---------------------------------------------------------------- objects

void GameController::CreateFlowerObject(SpritePtr sprite, const std::string& letter, const std::string& id) {
    if (!sprite) sprite = defaultFlowerSprite;
    if (!objectPrefab) return;
    vel::Node* made = vel::Instantiate(*objectPrefab, spawnPos.Get());
    auto* object = made ? made->GetComponent<ObjectBase>() : nullptr;
    if (!object) {
        // A prefab without an ObjectBase cannot be listed, so its node is removed instead of
        // staying on the stage untracked.
        if (made) vel::Destroy(made);
        return;
    }
    made->transform().SetRotation(RandomTilt());
    const ObjectKind& kind = ObjectKinds::Of(ObjectType::Flower);
    made->SetName(kind.stageName);
    if (object->SpriteRenderer()) object->SpriteRenderer()->sortingLayerName = kind.layer;
    object->kind = kind.type;
    object->catalogueId = id;
    // The id is the object's position in the list. It is about to be appended, so the present size
    // is that position.
    object->SetID(static_cast<int>(listSpawnedObject.size()));
    object->SetSprite(sprite, currentOrderLayer);
    // Each new object takes the next order and so is drawn in front of the earlier ones on its
    // layer.
    ++currentOrderLayer;
    AddNewObject(object, sprite, letter);
}

void GameController::CreateWrapperObject(SpritePtr sprite, SpritePtr topSprite, SpritePtr icon, const std::string& id) {
    CreateOneOfKind(ObjectType::Wrapper, std::move(sprite), std::move(topSprite), std::move(icon), id);
}

void GameController::CreateBowObject(SpritePtr sprite, const std::string& id) {
    CreateOneOfKind(ObjectType::Bow, sprite, nullptr, sprite, id);
}

void GameController::CreatePotObject(SpritePtr sprite, const std::string& id) {
    CreateOneOfKind(ObjectType::Pot, sprite, nullptr, sprite, id);
}

// Returns the slot itself, not a copy, because CreateOneOfKind stores the new object through it.
vel::Ref<ObjectBase>& GameController::CurrentOf(ObjectType type) {
    if (type == ObjectType::Wrapper) return currentWrapperObj;
    if (type == ObjectType::Bow) return currentBowObj;
    if (type == ObjectType::Pot) return currentPotObj;
    return currentOfOtherKinds_[type];
}

// For kinds the stage holds once. The new object is made and listed while the previous one still
// stands, so it can copy that one's place; only then is the previous one deleted. A replacement
// thus ends up last in the list and in the strip.
void GameController::CreateOneOfKind(ObjectType type, SpritePtr sprite, SpritePtr topSprite, SpritePtr icon,
                                     const std::string& id) {
    const ObjectKind& kind = ObjectKinds::Of(type);
    if (kind.count != ObjectKind::Count::One) return;
    // A kind under the holder (the wrapper) carries the spawn point; the others hang under it.
    const bool underHolder = kind.parent == ObjectKind::Parent::Holder;
    if (!sprite) sprite = defaultFlowerSprite;
    if (!icon) icon = sprite;
    const vel::Template* prefab = kind.twoPictures ? wrapperPrefab : objectPrefab;
    vel::Node* parent = underHolder ? holderTrans.Get() : spawnPos.Get();
    vel::Ref<ObjectBase>& current = CurrentOf(type);
    if (!prefab) return;

    vel::Node* made = vel::Instantiate(*prefab, nullptr);
    auto* object = made ? made->GetComponent<ObjectBase>() : nullptr;
    if (!object) {
        if (made) vel::Destroy(made);
        return;
    }
    if (spawnPos) {
        made->transform().SetPosition(spawnPos->transform().position());
        made->transform().SetRotation(spawnPos->transform().rotation());
    }
    made->SetName(kind.stageName);
    if (object->SpriteRenderer()) object->SpriteRenderer()->sortingLayerName = kind.layer;
    made->SetParent(parent, true);

    ObjectBase* previous = current.Get();
    // A replacement takes over the position, turn and size of the object it replaces, overriding
    // the spawn point's placement above.
    if (previous) {
        const vel::Transform& pt = previous->node().transform();
        made->transform().SetPosition(pt.position());
        made->transform().SetRotation(pt.rotation());
        made->transform().SetLocalScale(pt.localScale());
    }

    object->kind = type;
    object->catalogueId = id;
    object->SetID(static_cast<int>(listSpawnedObject.size()));
    object->SetSprite(sprite, currentOrderLayer);
    ++currentOrderLayer;
    AddNewObject(object, icon, "");
    if (kind.twoPictures && topSprite)
        if (auto* wrapper = dynamic_cast<Wrapper*>(object)) wrapper->SetTopSprite(topSprite);

    if (previous) {
        // Objects wrapper, A, B with entries "", "A", "B" become wrapper, A, B, new wrapper.
        // Moving entry 0 gives "A", "B", "", and deleting object 0 leaves A, B, new wrapper, so
        // the lists pair up again.
        const int at = IndexOf(previous);
        if (at >= 0) {
            // The replacement is the last object now: its empty entry moves to the
            // end with it, so the k-th non-blank entry still belongs to object k
            // (the text does not change).
            MoveEntryToEnd(at);
            // DeleteObject rescues the spawn point from a wrapper before it goes.
            DeleteObject(at);
        } else {
            vel::Destroy(&previous->node());
        }
    } else {
        // The first object of its kind has no earlier entry to take over, so it gets its own empty
        // one.
        listTextInput.push_back("");
    }
    // Must come after DeleteObject, which recognises the old wrapper by this slot. Set earlier,
    // the spawn point and the flowers under it would be destroyed with the old wrapper.
    current = object;

    if (spawnPos) {
        if (underHolder) spawnPos->SetParent(made, true);
        spawnPos->transform().SetLocalPosition({0, 2, 0});
    }
}

// Does not set nameBG: the caller must store the id afterwards, as OnFirstFrame and
// BouquetEditor::Apply do.
void GameController::CreateBackgroundObject(SpritePtr sprite) {
    maybeChanged_ = true;
    if (!sprite) sprite = defaultFlowerSprite;
    vel::Node* grandparent = nullptr;
    if (spawnPos && spawnPos->parent()) grandparent = spawnPos->parent()->parent();
    const ObjectKind& kind = ObjectKinds::Of(ObjectType::Background);
    vel::Node* bg = vel::Node::Create(kind.stageName, grandparent);
    auto* renderer = bg->AddComponent<vel::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = kind.layer;

    if (const vel::Camera* cam = cameraMain.Get(); cam && sprite) {
        const float H = 2 * cam->orthographicSize;
        const float W = H * cam->ActualAspect();
        const auto [lo, hi] = renderer->WorldBounds();
        const float w = hi.x - lo.x, h = hi.y - lo.y;
        if (w > 0 && h > 0 && H > 0) {
            // Scales the picture to cover the whole view, cutting off what sticks out. For a view
            // of 6 by 10 and a picture of 4 by 5, 0.6 is less than 0.8, so the scale is 10 / 5 = 2
            // and the picture becomes 8 by 10.
            const float scale = W / H >= w / h ? W / w : H / h;
            const vel::Vec3 s = bg->transform().localScale();
            bg->transform().SetLocalScale({scale, scale, s.z});
        }
        const vel::Vec3 cp = cam->transform().position();
        bg->transform().SetPosition({cp.x, cp.y, bg->transform().position().z});
    }

    if (currentBackgroundObj) vel::Destroy(currentBackgroundObj.Get());
    currentBackgroundObj = bg;
    // HandleCameraBtn is a toggle, so it is called only while camera mode is on: a new background
    // ends the live camera.
    if (auto* mode = GameCameraModController::InScene(); mode && mode->IsCameraMode()) mode->HandleCameraBtn();
}

// Lists the object, hands it to the gizmo and adds its tab. The matching text entry is the
// caller's task.
void GameController::AddNewObject(ObjectBase* objectBase, SpritePtr sprite, const std::string& letter) {
    if (!objectBase) return;
    maybeChanged_ = true;
    listSpawnedObject.emplace_back(objectBase);
    if (objectController) objectController->SetObject(objectBase);
    if (orderTabGroup) orderTabGroup->AddTab(static_cast<int>(listSpawnedObject.size()) - 1, std::move(sprite), letter);
}

// Removes the object and its tab but leaves listTextInput alone: the caller must remove or move
// the entry to keep the pairing. An index out of range does nothing.
void GameController::DeleteObject(int index) {
    if (index < 0 || listSpawnedObject.empty() || index >= static_cast<int>(listSpawnedObject.size())) return;
    maybeChanged_ = true;
    ObjectBase* object = listSpawnedObject[size_t(index)].Get();
    // The flowers hang under the spawn point, and the spawn point under the wrapper. It moves to
    // the holder first, or they would all be destroyed with the wrapper.
    if (object && object == currentWrapperObj.Get() && spawnPos) {
        spawnPos->SetParent(holderTrans.Get(), true);
        spawnPos->transform().SetLocalPosition({0, 2.5f, 0});
    }
    listSpawnedObject.erase(listSpawnedObject.begin() + index);
    if (object) vel::Destroy(&object->node());
    if (orderTabGroup) orderTabGroup->DeleteTab(index);
    // After the last object goes, the index equals the new size and nobody has moved. Otherwise
    // every later object is one place lower and needs a new id.
    if (index != static_cast<int>(listSpawnedObject.size())) UpdateSpawnedObjectIndex();
    if (!listSpawnedObject.empty()) SetFocusObject(static_cast<int>(listSpawnedObject.size()) - 1);
}

void GameController::UpdateSpawnedObjectIndex() {
    for (size_t i = 0; i < listSpawnedObject.size(); ++i)
        if (auto* o = listSpawnedObject[i].Get()) o->SetID(static_cast<int>(i));
}

void GameController::SetFocusObject(int index) {
    if (index < 0 || index >= static_cast<int>(listSpawnedObject.size())) return;
    if (objectController) objectController->SetObject(listSpawnedObject[size_t(index)].Get());
    if (orderTabGroup) orderTabGroup->SetFocusTab(index);
}

// Blanks are passed over without being counted. With "", "a", " ", "b" and object 1, "a" goes to
// the end, giving "", " ", "b", "a".
void GameController::MoveEntryToEnd(int objectIndex) {
    int seen = 0;
    for (size_t i = 0; i < listTextInput.size(); ++i) {
        if (IsBlank(listTextInput[i])) continue;
        if (seen++ != objectIndex) continue;
        // A copy, because the erase on the next line ends the life of the element itself.
        const std::string entry = listTextInput[i];
        listTextInput.erase(listTextInput.begin() + static_cast<std::ptrdiff_t>(i));
        listTextInput.push_back(entry);
        return;
    }
}

int GameController::IndexOf(const ObjectBase* object) const {
    for (size_t i = 0; i < listSpawnedObject.size(); ++i)
        if (listSpawnedObject[i].Get() == object) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- stacking

int GameController::SelectedIndex() const {
    // The selection is whatever the gizmo targets; -1 without a gizmo or target, or when the
    // target is not a listed stage object.
    const ObjectController* gizmo = objectController.Get();
    const vel::Node* target = gizmo ? gizmo->targetObj.Get() : nullptr;
    const ObjectBase* object = target ? target->GetComponent<ObjectBase>() : nullptr;
    return object ? IndexOf(object) : -1;
}

// Asks a captured copy, so nothing on the stage changes. Capture keeps the list's order, so k
// names the same object in both.
bool GameController::CanRestackSelected(Bouquet::Stack to) const {
    const int k = SelectedIndex();
    return k >= 0 && BouquetEditor::Capture(*this).CanRestack(static_cast<size_t>(k), to);
}

void GameController::RestackSelected(Bouquet::Stack to) {
    const int k = SelectedIndex();
    if (k < 0) return;
    Bouquet b = BouquetEditor::Capture(*this);
    if (!b.Restack(static_cast<size_t>(k), to)) return;
    // Only drawing orders are copied back, for every object, since one restack may change several.
    // List positions, tabs and text stay as they are.
    for (size_t i = 0; i < b.objects.size() && i < listSpawnedObject.size(); ++i) {
        if (ObjectBase* object = listSpawnedObject[i].Get())
            if (vel::SpriteRenderer* r = object->SpriteRenderer()) r->sortingOrder = b.objects[i].order;
        // Keeps the counter above every order in use, so the next new object still comes out in
        // front.
        currentOrderLayer = std::max(currentOrderLayer, b.objects[i].order + 1);
    }
    maybeChanged_ = true;
}

// ---------------------------------------------------------------- showing

void GameController::EnableBackgroundObject(bool isEnable) {
    if (currentBackgroundObj) currentBackgroundObj->SetActive(isEnable);
}

void GameController::EnableObjectController(bool isEnable) {
    if (objectController) objectController->node().SetActive(isEnable);
}

namespace {

// World bounds of every picture drawn at or below `root`; false when none is.
bool PictureBounds(vel::Node& root, vel::Vec2& lo, vel::Vec2& hi) {
    // The first picture found sets lo and hi and later ones widen them; they are left unwritten
    // when the result is false. An inactive node is skipped with its children, while one that
    // merely has no enabled picture still has its children visited.
    bool any = false;
    std::function<void(vel::Node&)> visit = [&](vel::Node& n) {
        if (!n.activeInHierarchy()) return;
        if (const auto* r = n.GetComponent<vel::SpriteRenderer>(); r && r->enabled() && r->sprite) {
            const auto [a, b] = r->WorldBounds();
            lo = any ? vel::Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
            hi = any ? vel::Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
            any = true;
        }
        for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i));
    };
    visit(root);
    return any;
}

}  // namespace

void GameController::MoveTextBoxTo(vel::Vec2 worldTop) {
    if (!rectName) return;
    // Through the anchored position, so layout keeps the move. The box's pivot
    // may be anywhere: its top edge is what goes to `worldTop`.
    vel::ui::RectTransform& box = *rectName;
    // Layout has to be up to date before the corners are read, or the shift would be worked out
    // from an old position.
    box.EnsureLayout();
    const float top = box.GetWorldCorners()[1].y;
    const vel::Vec2 pivotWorld = box.node().transform().position().xy();
    // Moves the pivot by the distance the top edge has to travel: pivot at 3, top at 4 and a
    // wanted top of 2 give a pivot at 1.
    const vel::Vec2 target{worldTop.x, pivotWorld.y + (worldTop.y - top)};
    vel::Node* parent = box.node().parent();
    const vel::Vec2 inParent = parent ? parent->transform().InverseTransformPoint(target) : target;
    const vel::Vec2 now = box.node().transform().localPosition().xy();
    box.SetAnchoredPosition(box.anchoredPosition() + (inParent - now));
    box.EnsureLayout();
}

// Arranges the finished picture in steps that build on each other: the message box goes to its
// target, the wrapper is placed relative to the box's lower edge, and the bouquet is measured
// there and lifted clear. If it is then too tall, the box moves instead. Without a wrapper only
// the box moves.
void GameController::moveObjectWin() {
    if (rectName && recMove) {
        // Through the anchored position, so layout keeps the move.
        vel::ui::RectTransform& box = *rectName;
        const vel::Vec2 target = recMove->node().transform().position().xy();
        vel::Node* parent = box.node().parent();
        const vel::Vec2 inParent = parent ? parent->transform().InverseTransformPoint(target) : target;
        const vel::Vec2 now = box.node().transform().localPosition().xy();
        box.SetAnchoredPosition(box.anchoredPosition() + (inParent - now));
        box.EnsureLayout();
    }
    if (!currentWrapperObj || !rectName) return;
    vel::Transform& wrapper = currentWrapperObj->node().transform();
    const float y0 = rectName->GetWorldCorners()[0].y;
    wrapper.SetPosition({0, y0 + 1.5f, 0});

    // The message must not cover the bouquet (the cone, a pot): lift the
    // bouquet until its lowest picture clears the box's top edge.
    vel::Vec2 lo, hi;
    if (!PictureBounds(currentWrapperObj->node(), lo, hi)) return;
    const float boxTop = rectName->GetWorldCorners()[1].y;
    // The lift is never negative here, so a bouquet already clear of the box stays put. With the
    // box top at 2, a clearance of 0.2 and the lowest picture at 1, it rises by 1.2.
    float lift = std::max(0.0f, boxTop + kMessageClearance - lo.y);
    // A bouquet too tall for the room above the box keeps to the top of the
    // picture, and the box goes under it as far as the picture allows.
    if (const vel::Camera* cam = cameraMain.Get()) {
        const float viewTop = cam->transform().position().y + cam->orthographicSize;
        const float viewBottom = cam->transform().position().y - cam->orthographicSize;
        if (hi.y + lift > viewTop - kMessageClearance) {
            // This replaces the lift and may be negative: with the view's top at 5, a clearance of
            // 0.2 and the bouquet's top at 6, it moves down by 1.2.
            lift = viewTop - kMessageClearance - hi.y;
            const float boxHeight = boxTop - y0;
            // The box's top goes just below the bouquet's new lower edge, but never so low that
            // the box, at its full height, would pass the bottom of the view.
            const float wantTop = std::max(lo.y + lift - kMessageClearance, viewBottom + kMessageClearance + boxHeight);
            const auto corners = rectName->GetWorldCorners();
            MoveTextBoxTo({(corners[1].x + corners[2].x) * 0.5f, wantTop});
        }
    }
    wrapper.SetPosition(wrapper.position() + vel::Vec3{0, lift, 0});
}

// ---------------------------------------------------------------- touch

bool GameController::IsPointerOverUIObject() const {
    const vel::Vec2 pointer = vel::Input::Get().pointerPosition();
    // Blockers are asked first and end the check at once. After that only hits on the UI layer
    // count; other canvas elements do not stop a touch from reaching the stage.
    if (auto* blockers = vel::Engine::Get().Service<vel::PointerBlockers>(); blockers && blockers->Blocks(pointer))
        return true;
    const auto hits = vel::ui::EventSystem::Ensure().RaycastAll(pointer);
    return std::any_of(hits.begin(), hits.end(), [](const vel::ui::RaycastHit& h) {
        return h.node && h.node->layer() == Constant::uiLayerIndex;
    });
}

void GameController::OnFrame() { TouchSelection(); }

// ---------------------------------------------------------------- undo, redo, draft

void GameController::OnLateFrame() {
    // Waits for the late frame, since OnFirstFrame is what builds the stage the history starts
    // from.
    if (!historyStarted_) StartHistory();
    if (!editing_) return;
    const vel::Input& in = vel::Input::Get();
    // A gesture in progress (a held pointer or finger, a held Backspace, a wheel run) is one step at its end.
    const bool gesture =
        in.anyPointerHeld() || in.KeyHeld("Backspace") || (objectController && objectController->GestureInProgress());
    // Edits come through this controller's calls or end with a release (the gizmo, the mirror button).
    if (!gesture && (maybeChanged_ || in.anyPointerWentUp() || in.anyKeyWentDown())) RecordEdit();
    // Limits saving to one write per kDraftInterval; a draft that comes too early stays pending
    // for a later frame.
    if (draftPending_ && vel::Time::unscaledTime() - lastDraftWrite_ >= kDraftInterval) WriteDraft();
}

void GameController::StartHistory() {
    historyStarted_ = true;
    editing_ = true;
    if (std::optional<Bouquet> draft = DraftStore::Load()) {
        // The live camera is a device: it starts only when the player asks, never by itself at Play.
        const auto* mode = GameCameraModController::InScene();
        draft->cameraMode = mode && mode->IsCameraMode();
        if (BouquetEditor::Apply(*this, *draft))
            Logs::Log("[DRAFT] The bouquet in progress was restored (" + std::to_string(draft->objects.size()) +
                      " objects)");
    }
    // Captured from the stage rather than taken from the draft, so it holds whether the draft was
    // applied, refused or absent. It runs after the restore, which makes the restored bouquet the
    // starting state and not an undoable step.
    history.Reset(BouquetEditor::Capture(*this));
    TellHistoryChanged();
}

// Safe to call on a mere suspicion of change: when Record returns false, no draft is scheduled and
// no listener is told.
void GameController::RecordEdit() {
    if (!editing_) return;
    maybeChanged_ = false;
    if (!history.Record(BouquetEditor::Capture(*this))) return;
    draftPending_ = true;
    TellHistoryChanged();
}

void GameController::Undo() {
    if (!editing_) return;
    // Records an edit still waiting for its late frame, so that Undo takes back that edit and not
    // the step before it.
    RecordEdit();
    if (std::optional<Bouquet> step = history.Undo()) {
        // A step the stage cannot show is not used up: the history goes back to
        // what the stage shows, so the draft and the next edit follow the screen.
        if (!BouquetEditor::Apply(*this, *step)) {
            history.Redo();
            vel::Log::Warning("[UNDO] A step that cannot be shown was kept: " + step->Check());
            return;
        }
        // Apply works through methods that set maybeChanged_, so RecordEdit runs again after an
        // undo. Capture must then read back exactly the applied step, or the result would look
        // like a new edit.
        draftPending_ = true;
        TellHistoryChanged();
    }
}

void GameController::Redo() {
    if (!editing_) return;
    // An unrecorded edit enters the history first, so the redo step is asked of a history that
    // matches the stage.
    RecordEdit();
    if (std::optional<Bouquet> step = history.Redo()) {
        if (!BouquetEditor::Apply(*this, *step)) {
            history.Undo();
            vel::Log::Warning("[UNDO] A step that cannot be shown was kept: " + step->Check());
            return;
        }
        draftPending_ = true;
        TellHistoryChanged();
    }
}

// The order matters: RecordEdit does nothing once editing_ is false. The last edit is therefore
// recorded and the draft written at once, without waiting for the interval, before recording, undo
// and redo are shut off.
void GameController::FinishEditing() {
    if (!editing_) return;
    RecordEdit();
    if (draftPending_) WriteDraft();
    editing_ = false;
    TellHistoryChanged();
}

void GameController::WriteDraft() {
    draftPending_ = false;
    lastDraftWrite_ = vel::Time::unscaledTime();
    // Saves the history's current step, not the stage, so a caller that needs the latest edit must
    // call RecordEdit first. In the middle of a gesture this is the last finished step.
    DraftStore::Save(history.Current());
}

void GameController::TellHistoryChanged() {
    // Loops over a copy, so a listener may add or remove listeners while it is being called.
    const auto listeners = onHistoryChanged;
    for (const auto& listener : listeners)
        if (listener) listener();
}

// Going into the background records and writes at once, waiting neither for the draft interval nor
// for a gesture to end. Coming back does nothing.
void GameController::OnAppPause(bool paused) {
    if (!paused || !editing_) return;
    RecordEdit();
    if (draftPending_) WriteDraft();
}

void GameController::OnAppQuit() { OnAppPause(true); }

// Acts only in the frame the pointer goes down, and only when no UI element takes it. A press on
// empty space leaves the selection as it is.
void GameController::TouchSelection() {
    const vel::Input& in = vel::Input::Get();
    if (!in.pointerWentDown() || IsPointerOverUIObject()) return;
    const vel::Camera* cam = cameraMain.Get();
    if (!cam) return;
    const vel::Vec2 world = cam->ScreenToWorldPoint({in.pointerPosition(), 0}).xy();
    const auto hits = vel::Physics2D::OverlapPointAll(world, static_cast<unsigned>(Constant::InteractObjLayerMask));
    // The object drawn in front wins: drawing layer first, then drawing order.
    ObjectBase* best = nullptr;
    std::pair<int, int> bestRank{INT_MIN, INT_MIN};
    for (vel::HitBox2D* hit : hits) {
        vel::Node& n = hit->node();
        if (!n.CompareTag(Constant::InteractObjTag)) continue;
        auto* object = n.GetComponent<ObjectBase>();
        if (!object || !n.GetComponent<vel::SpriteRenderer>()) continue;
        const std::pair<int, int> rank = TouchRank(*object);
        // The first candidate is taken whatever its rank; later ones must be strictly higher, so
        // on a tie the earlier hit stays.
        if (!best || rank > bestRank) {
            bestRank = rank;
            best = object;
        }
    }
    if (!best) return;
    if (objectController) {
        objectController->SetObject(best);
        // Passes the same press on to the gizmo, after SetObject has given it the new target.
        objectController->OnDragButtonDown();
    }
    // The id serves as the tab index, which holds because DeleteObject renumbers the objects after
    // a removal.
    if (orderTabGroup) orderTabGroup->SetFocusTab(best->ID());
}
