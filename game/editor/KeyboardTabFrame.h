#pragma once
// KeyboardTabFrame: the screen panel that holds the flower keyboard.
//
// - OnShow (every show): after the panel's own show, collects its character
//   keys (GetAllKeyboardButton) and gives key i the code and character of
//   position i of Constant's 94-entry table. Keys are collected depth first
//   from the panel's node, a node's own keys before its children's, inactive
//   pages included, fixed keys skipped. Keys past the table keep what they had.
// - SetObjectFilter(type, isShare, theme): stores the filter, queries the
//   catalogue (all themes with isShare, else only `theme`) and hands the
//   flowers out by key code: the k-th distinct code in collection order gets
//   entry k, and every key of that code shares it. When the list runs out,
//   the remaining keys keep the flower they had.
// The flower tab pushes the panel and then sets the filter (Flower, false,
// the level's theme), so every visit renumbers and refills the same keys.

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/core/LevelTheme.h"
#include "game/core/ObjectData.h"
#include "game/core/ObjectType.h"
#include "game/ui/FrameBase.h"

class KeyboardTabFrame : public FrameBase {
  public:
    std::vector<vel::Ref<KeyboardButtonController>> listKeyBtn;  // character keys, collection order
    ObjectType objectType = ObjectType::Flower;
    bool isShare = false;
    LevelTheme levelTheme = LevelTheme::None;
    std::vector<std::shared_ptr<ObjectData>> listObjectData;  // the filtered flowers, catalogue order

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void SetObjectFilter(ObjectType type, bool share, LevelTheme theme);

    void GetListObject();
    void SetObjectDataToKeyboard();
    void GetAllKeyboardButton();
    void GetAllChildren(vel::Node* parent, std::vector<vel::Ref<KeyboardButtonController>>& resultList);
};
