#pragma once
// InputGroup: settings for a whole subtree of UI — a panel that fades, or a
// screen whose input is switched off while a box is open.
//
// - alpha (0..1, default 1): multiplies the alpha of every graphic below;
//   nested groups multiply.
// - interactable (default true): when false, buttons below do not react
//   (they still block the pointer, so nothing behind them gets it).
// - blocksPointer (default true): when false, ray casts pass through every
//   element below, as if they were not there.
// - ignoreParentGroups (default false): this group does not inherit the
//   settings of the groups above it.
//
// Effective(node) folds every group from the node up to the canvas.

#include "engine/core/Component.h"

namespace vel {
class Node;
}

namespace vel::ui {

class InputGroup : public Component {
  public:
    // A switch that reads and writes as a bool and moves SettingsGeneration()
    // when its value changes, so buttons can keep their answer until then.
    class Switch {
      public:
        Switch(bool on) : on_(on) {}  // NOLINT: reads and writes as a bool
        Switch& operator=(bool on) {
            if (on != on_) {
                on_ = on;
                Changed();
            }
            return *this;
        }
        operator bool() const { return on_; }  // NOLINT

      private:
        bool on_;
    };

    float alpha = 1;
    Switch interactable = true;
    bool blocksPointer = true;
    Switch ignoreParentGroups = false;

    // Moves whenever `interactable` or `ignoreParentGroups` of any group changes.
    static unsigned long long SettingsGeneration();

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    };
    // The combined settings that apply to `node` (its own groups included).
    static State Effective(const Node& node);
    // Only `interactable` of Effective; the answer is remembered by the caller
    // through `cache` until the tree or a group's switches change.
    struct InteractableCache {
        unsigned long long structure = ~0ull;
        unsigned long long settings = ~0ull;
        bool interactable = true;
    };
    static bool Interactable(const Node& node, InteractableCache& cache);

  private:
    static void Changed();
};

}  // namespace vel::ui
