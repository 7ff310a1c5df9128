/*
 * Gives the character keys their codes and letters, then deals the filtered catalogue entries out
 * to them. OnShow has to run before SetObjectFilter, because the dealing walks the key list that
 * OnShow collects and groups it by the codes written there. A later filter change reuses that list
 * and only replaces the entries.
 */
#include "game/editor/KeyboardTabFrame.h"

#include <algorithm>
#include <set>

#include "game/core/Constant.h"
#include "game/editor/EditorCatalogue.h"

void KeyboardTabFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    GetAllKeyboardButton();
}

void KeyboardTabFrame::SetObjectFilter(ObjectType type, bool share, LevelTheme theme) {
    objectType = type;
    isShare = share;
    levelTheme = theme;
    GetListObject();
    SetObjectDataToKeyboard();
}

void KeyboardTabFrame::GetListObject() {
    // Cleared first, so without a catalogue the list is empty and the keys keep their flowers.
    listObjectData.clear();
    if (auto catalogue = EditorCatalogue())
        listObjectData = catalogue->GetListObjectData(objectType, isShare, levelTheme);
}

// With codes Q, W, Q and entries A, B, the first pass gives A to keys 0 and 2, the second gives B
// to key 1, and key 2 is then skipped as done.
void KeyboardTabFrame::SetObjectDataToKeyboard() {
    std::set<size_t> done;
    size_t k = 0;
    for (size_t i = 0; i < listKeyBtn.size(); ++i) {
        if (done.count(i)) continue;
        auto* key = listKeyBtn[i].Get();
        if (!key) continue;
        if (k >= listObjectData.size()) break;  // the rest keep the flower they had
        const std::shared_ptr<ObjectData>& entry = listObjectData[k++];
        for (size_t j = i; j < listKeyBtn.size(); ++j) {
            auto* other = listKeyBtn[j].Get();
            if (done.count(j) || !other || other->KeyCode() != key->KeyCode()) continue;
            other->SetObjectData(entry);
            done.insert(j);
        }
    }
}

void KeyboardTabFrame::GetAllKeyboardButton() {
    listKeyBtn.clear();
    GetAllChildren(&node(), listKeyBtn);
    // The shortest of the three lists bounds the loop, so no index runs past a table.
    const size_t n =
        std::min({listKeyBtn.size(), Constant::arrayLetterKeyboard.size(), Constant::listKeyCodeGameKeyboard.size()});
    for (size_t i = 0; i < n; ++i) {
        listKeyBtn[i]->SetKeyCode(Constant::listKeyCodeGameKeyboard[i]);
        listKeyBtn[i]->SetLetter(Constant::arrayLetterKeyboard[i]);
    }
}

void KeyboardTabFrame::GetAllChildren(vel::Node* parent, std::vector<vel::Ref<KeyboardButtonController>>& resultList) {
    if (!parent) return;
    for (auto* key : parent->GetComponents<KeyboardButtonController>())
        if (!key->IsFixedKey()) resultList.emplace_back(key);
    for (vel::Node* child : parent->children()) GetAllChildren(child, resultList);
}
