#pragma once
// TabManager: a small tab group. Exactly the members whose index equals the
// selected one show their highlight; OnSelect(index, doCallback) sets the
// highlights and then, when asked and a callback is set, calls it once with
// the index (-1 highlights nothing). At creation it tells its members that it
// is their group.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TabMember;

class TabManager : public vel::Component {
  public:
    std::vector<vel::Ref<TabMember>> lstTabmenber;
    std::function<void(int)> callBack;

    void SetCallBack(std::function<void(int)> action) { callBack = std::move(action); }
    void OnSelect(int index, bool doCallback);

    void OnCreate() override;
};
