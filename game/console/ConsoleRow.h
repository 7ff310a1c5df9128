#pragma once
// ConsoleRow: one line of the debug console's list — its time and the first
// line of its text, in the colour of its kind. A click on it (not a drag of
// the list) asks for the detail view of its line.

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/CellView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/console/ConsoleModel.h"

class ConsoleRow : public vel::ui::CellView, public vel::ui::PointerClickHandler {
  public:
    static constexpr size_t kMaxShown = 300;  // characters of a row; the detail view has the rest
    vel::Ref<vel::ui::Text> label;
    std::function<void(int dataIndex)> onClicked;

    // The text a row shows for an entry.
    static std::string RowText(const ConsoleEntry& entry);
    static vel::Color ColorOf(ConsoleKind kind);
    static std::string TimeText(const ConsoleEntry& entry, bool withMilliseconds = false);

    void Fill(const ConsoleEntry& entry);
    void OnPointerClick(vel::ui::PointerEventData& e) override;
};
