/*
 * Turns the live editor into a Bouquet value and back. Apply first compares the wanted bouquet
 * with a fresh Capture, then changes only the parts that differ: keys, stage, background, camera
 * mode. A stage that differs is cleared, made again through the controller's creation calls, and
 * only then posed. Everything is matched by position: the k-th bouquet object goes with the k-th
 * non-blank entry and with the k-th spawned object.
 */
#include "game/editor/BouquetEditor.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/editor/EditorCatalogue.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/FlowerSetSwitch.h"
#include "game/editor/GameController.h"
#include "game/editor/ObjectController.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/KindCreation.h"
#include "game/editor/OrderTabGroup.h"
#include "game/editor/Wrapper.h"
#include "game/photo/GameCameraModController.h"

namespace {

// Wrappers have a list of their own and match on the id alone; the other kinds share one list, so
// the kind must match too. Null when nothing matches, which Make and StagePicture both accept.
std::shared_ptr<ObjectData> CatalogueEntry(ObjectType kind, const std::string& id) {
    auto catalogue = EditorCatalogue();
    if (!catalogue) return nullptr;
    if (ObjectKinds::Of(kind).wrapperList) {
        for (auto& w : catalogue->listWrapperDatas)
            if (w && w->ID() == id) return w;
        return nullptr;
    }
    for (auto& e : catalogue->listObjectDatas)
        if (e && e->ID() == id && e->ObjectType() == kind) return e;
    return nullptr;
}

std::shared_ptr<vel::Sprite> StagePicture(const std::shared_ptr<ObjectData>& entry) {
    return entry ? EditorPicture(entry->Sprite()) : nullptr;
}

// Goes from the last index down, so an erase never shifts an object still to be deleted. The
// current wrapper is forgotten only afterwards: DeleteObject compares with it to move the spawn
// point out before the wrapper's node is destroyed.
void RemoveEveryObject(GameController& game) {
    for (int i = static_cast<int>(game.listSpawnedObject.size()) - 1; i >= 0; --i) game.DeleteObject(i);
    game.currentWrapperObj = nullptr;
    game.currentBowObj = nullptr;
    game.currentPotObj = nullptr;
    game.listTextInput.clear();
}

void Make(GameController& game, const BouquetObject& o, const std::string& letter) {
    const ObjectKind& kind = ObjectKinds::Of(o.kind);
    if (kind.count == ObjectKind::Count::Backdrop) return;  // the background is no stage object
    const std::shared_ptr<ObjectData> entry = CatalogueEntry(o.kind, o.id);
    KindCreation::Of(kind.type)(game, entry.get(), o.id, letter);
}

// The values are local, so the parents must be in place first. A bouquet stores no depth scale, so
// the object keeps its own z scale.
void Pose(ObjectBase& object, const BouquetObject& o) {
    vel::Transform& t = object.node().transform();
    t.SetLocalPosition({o.x, o.y, o.z});
    t.SetLocalRotation(o.angle);
    t.SetLocalScale({o.scaleX, o.scaleY, t.localScale().z});
    if (vel::SpriteRenderer* r = object.SpriteRenderer()) {
        r->flipX = o.mirrored;
        r->sortingOrder = o.order;
        r->sortingLayerName = o.layer;
    }
}

}  // namespace

Bouquet BouquetEditor::Capture(const GameController& game) {
    Bouquet b;
    b.entries = game.listTextInput;
    for (const auto& ref : game.listSpawnedObject) {
        const ObjectBase* object = ref.Get();
        if (!object) continue;
        BouquetObject o;
        // A wrapper is told by its class, so it is captured as one whatever its kind field holds.
        o.kind = dynamic_cast<const Wrapper*>(object) ? ObjectType::Wrapper : object->kind;
        o.id = object->catalogueId;
        const vel::Transform& t = object->node().transform();
        const vel::Vec3 p = t.localPosition();
        o.x = p.x, o.y = p.y, o.z = p.z;
        o.angle = t.localRotation();
        o.scaleX = t.localScale().x, o.scaleY = t.localScale().y;
        if (const vel::SpriteRenderer* r = object->SpriteRenderer()) {
            o.mirrored = r->flipX;
            o.order = r->sortingOrder;
            o.layer = r->sortingLayerName;
        }
        b.objects.push_back(std::move(o));
    }
    if (const vel::Node* spawn = game.spawnPos.Get()) {
        const vel::Vec3 s = spawn->transform().localPosition();
        b.spawnX = s.x, b.spawnY = s.y, b.spawnZ = s.z;
    }
    b.background = game.nameBG;
    const auto* mode = GameCameraModController::InScene();
    b.cameraMode = mode && mode->IsCameraMode();
    b.flowerSet = FlowerSetSwitch::CurrentFlowerSet() == LevelTheme::Theme2 ? 2 : 1;
    return b;
}

bool BouquetEditor::Apply(GameController& game, const Bouquet& b) {
    if (!b.Check().empty()) return false;
    const Bouquet now = Capture(game);
    if (now == b) return true;
    // The keys first: the stage's flowers are made from their own ids below.
    if (now.flowerSet != b.flowerSet)
        FlowerSetSwitch::UseFlowerSet(b.flowerSet == 2 ? LevelTheme::Theme2 : LevelTheme::Theme1);

    // A change of background, camera mode or flower set alone leaves the stage objects, and so the
    // selection, untouched.
    const bool sameStage = now.objects == b.objects && now.entries == b.entries && now.spawnX == b.spawnX &&
                           now.spawnY == b.spawnY && now.spawnZ == b.spawnZ;
    if (!sameStage) {
        ObjectController* gizmo = game.objectController.Get();
        const bool gizmoShown = gizmo && gizmo->IsShown();
        RemoveEveryObject(game);
        // The spawn point is an anchor: a scaled or turned wrapper it was rescued
        // from leaves it scaled or turned, and the flowers made on it next would
        // take that on top of their own (a scaled wrapper's flowers grew at
        // every undo). With the objects gone it goes back to a plain point.
        if (vel::Node* spawn = game.spawnPos.Get()) {
            spawn->transform().SetLocalRotation(0);
            spawn->transform().SetLocalScale(vel::Vec3::One());
        }
        // Pairs objects with entries while skipping blanks. With objects wrapper, A, B and entries
        // "", "A", " ", "B", the wrapper takes entry 0, A takes 1, the space at 2 is passed over
        // and B takes 3.
        size_t entry = 0;
        for (const BouquetObject& o : b.objects) {
            while (entry < b.entries.size() && Bouquet::IsBlank(b.entries[entry])) ++entry;
            Make(game, o, entry < b.entries.size() ? b.entries[entry] : std::string());
            ++entry;
        }
        // Every object is made; the spawn point hangs where the last wrapper put it.
        if (vel::Node* spawn = game.spawnPos.Get()) spawn->transform().SetLocalPosition({b.spawnX, b.spawnY, b.spawnZ});
        // The counter can only rise here: at 12, a highest stored order of 20 makes it 21, while a
        // highest of 5 leaves it at 12. The next new object is therefore drawn above the restored
        // ones of its layer.
        int highest = game.currentOrderLayer - 1;
        for (size_t k = 0; k < b.objects.size() && k < game.listSpawnedObject.size(); ++k) {
            if (ObjectBase* object = game.listSpawnedObject[k].Get()) Pose(*object, b.objects[k]);
            highest = std::max(highest, b.objects[k].order);
        }
        game.currentOrderLayer = highest + 1;
        // The creation calls add entries of their own and know nothing of the blanks, so the whole
        // list is replaced before the text is joined.
        game.listTextInput = b.entries;
        game.CombineTextInput();
        if (gizmo) {
            if (gizmoShown && !game.listSpawnedObject.empty())
                game.SetFocusObject(static_cast<int>(game.listSpawnedObject.size()) - 1);
            else
                gizmo->node().SetActive(false);
        }
    }
    if (now.background != b.background) {
        auto picture = StagePicture(CatalogueEntry(ObjectType::Background, b.background));
        game.CreateBackgroundObject(picture ? picture : game.defaultBGSprite);
        // Set even when the id has no catalogue entry and the default picture is shown, so that
        // Capture gives back the same id.
        game.nameBG = b.background;
    }
    // Reads the live mode, not the one in `now`, because CreateBackgroundObject above may already
    // have switched camera mode off.
    if (auto* mode = GameCameraModController::InScene(); mode && mode->IsCameraMode() != b.cameraMode)
        mode->HandleCameraBtn();
    return true;
}
