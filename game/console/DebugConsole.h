#pragma once
// DebugConsole: the on-screen viewer of the program's log for the game's
// developers and testers, drawn above everything, ads included.
//
// - Closed, minimised (a card at the top of the screen) or maximised (the
//   whole screen, see-through). While closed, five taps anywhere, each within
//   0.2 s of the one before, open it minimised; the taps still reach the game
//   (it only watches the pointer). F12 opens and closes it.
// - Every frame it reads the log lines written since the last one it has
//   (at most kLinesPerFrame, so a flood never stalls a frame) into its model,
//   whether open or not; the list is refreshed only while it is shown.
// - Header: a switch per kind with its count, a text filter, Clear,
//   maximise/minimise and close. The list keeps the newest line at the bottom
//   and follows new lines unless the reader has scrolled up; every opening
//   (five taps or F12) starts at the newest line again. A click on a
//   line shows it whole, with its date and time, until Back.
// - Lives with the long-lived managers (kept across scene loads). Its canvas
//   uses the sorting layer of the ad overlay at the highest order, and comes
//   after it in the kept scene, so it draws over the ads.

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputField.h"
#include "game/console/ConsoleModel.h"
#include "game/console/TapBurst.h"

class DebugConsole : public vel::Component, public vel::ui::RecyclingListDelegate {
  public:
    enum class State { Closed, Minimised, Maximised };
    static constexpr size_t kLinesPerFrame = 256;
    static constexpr float kRowPadding = 8;

    // The console alive (the last one created); null when none.
    static DebugConsole* Instance() { return instance_.Get(); }
    // True while a console is shown (minimised or maximised).
    static bool IsOpen() { return instance_ && instance_->state_ != State::Closed; }

    // The ring read; empty: the program's (ConsoleLogFeed), when installed.
    std::shared_ptr<vel::RingLogSink> ring;

    // Authored parts (set by the template).
    vel::Ref<vel::Node> canvasNode;
    vel::Ref<vel::ui::RectTransform> panel;
    vel::Ref<vel::ui::Image> panelBackground;
    vel::Ref<vel::ui::RecyclingList> list;
    const vel::Template* rowTemplate = nullptr;
    std::array<vel::Ref<vel::ui::Button>, 3> kindButtons;
    std::array<vel::Ref<vel::ui::Text>, 3> kindLabels;
    vel::Ref<vel::ui::TextInputField> filterField;
    vel::Ref<vel::ui::Button> clearBtn;
    vel::Ref<vel::ui::Button> sizeBtn;
    vel::Ref<vel::ui::Text> sizeLabel;
    vel::Ref<vel::ui::Button> closeBtn;
    vel::Ref<vel::Node> detailRoot;
    vel::Ref<vel::ui::Text> detailHeader;
    vel::Ref<vel::ui::Text> detailBody;
    vel::Ref<vel::ui::ScrollView> detailScroll;
    vel::Ref<vel::ui::Button> detailBack;
    vel::Ref<vel::ui::Text> measure;  // the rows' style, for their heights

    State state() const { return state_; }
    void Open(State state = State::Minimised);
    void Close();
    void Toggle() { state_ == State::Closed ? Open() : Close(); }
    void SetMaximised(bool on) { Open(on ? State::Maximised : State::Minimised); }

    ConsoleModel& model() { return model_; }
    void ClearLines();
    void SetKindShown(ConsoleKind kind, bool on);
    // Shows the visible line i whole (its detail view); out of range: nothing.
    void ShowDetail(int visibleIndex);
    void HideDetail();
    bool detailShown() const;
    // The sequence of the line in the detail view (0: none).
    uint64_t detailSequence() const { return detailSequence_; }
    // Whether the list sticks to its newest line.
    bool following() const { return following_; }

    // Reads the new log lines now (the frame does it too).
    void Pull();
    // Shows the model in the list now (the frame does it while open).
    void RefreshList();

    int GetNumberOfCells(vel::ui::RecyclingList& l) override;
    float GetCellViewSize(vel::ui::RecyclingList& l, int dataIndex) override;
    vel::ui::CellView* GetCellView(vel::ui::RecyclingList& l, int dataIndex, int cellIndex) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void WatchTaps();
    static bool PressesAButton(vel::Vec2 screen);
    void ApplyState();
    void RefreshLabels();
    float RowWidth();
    vel::RingLogSink* Source() const;

    inline static vel::Ref<DebugConsole> instance_;
    State state_ = State::Closed;
    ConsoleModel model_;
    TapBurst taps_;
    uint64_t lastSequence_ = 0;
    uint64_t detailSequence_ = 0;
    size_t shownVisible_ = 0;  // visible lines the list was last loaded with
    bool listDirty_ = true;
    bool following_ = true;
    float heightsWidth_ = 0;
    std::unordered_map<uint64_t, float> heights_;  // row height by sequence, at heightsWidth_
    std::array<size_t, 3> shownCounts_{SIZE_MAX, SIZE_MAX, SIZE_MAX};
};
