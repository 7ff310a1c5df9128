/*
 * Runs the on-screen log viewer: new log lines are copied into a model, and a recycling list shows
 * the lines that the model lets through. OnFrame() handles input, then calls Pull(), then, while
 * open, brings the labels and the list up to date. Most changes only set listDirty_; RefreshList()
 * later reloads the list, which asks back for the count, heights and views of its rows. Those
 * callbacks and ShowDetail() take indexes into the visible lines, which shift with the filter, so
 * heights are kept by sequence instead.
 */
#include "game/console/DebugConsole.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/console/ConsoleLogFeed.h"
#include "game/console/ConsoleRow.h"
#include "game/ui/BoxController.h"

namespace {
// Indexed by the number of a ConsoleKind, as kindButtons and kindLabels are; all three must keep
// the same order.
constexpr std::array<const char*, 3> kKindNames{"Log", "Warning", "Error"};
constexpr float kFollowSlack = 4;  // canvas units from the end that still count as "at the end"
}  // namespace

void DebugConsole::OnCreate() {
    instance_ = this;
    BoxController::SetDiagnosticsShown([] { return IsOpen(); });
    // The listeners test this Ref on each call instead of holding a bare pointer, and do nothing
    // when it gives null. A part the template left unset simply gets no listener.
    vel::Ref<DebugConsole> self(this);
    for (int k = 0; k < 3; ++k)
        if (auto* b = kindButtons[k].Get())
            b->onClick.AddListener([self, k] {
                if (auto* c = self.Get()) c->SetKindShown(ConsoleKind(k), !c->model().Shows(ConsoleKind(k)));
            });
    if (auto* f = filterField.Get())
        f->onValueChanged.AddListener([self](const std::string& text) {
            if (auto* c = self.Get()) {
                c->model().SetFilter(text);
                c->listDirty_ = true;
            }
        });
    if (auto* b = clearBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->ClearLines();
        });
    if (auto* b = sizeBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->SetMaximised(c->state() != State::Maximised);
        });
    if (auto* b = closeBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->Close();
        });
    if (auto* b = detailBack.Get())
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->HideDetail();
        });
    if (auto* l = list.Get()) l->SetDelegate(this);
    ApplyState();
}

void DebugConsole::OnDestroy() {
    // Clears only its own entry: a console made later has replaced it and must stay reachable
    // through Instance().
    if (instance_.Get() == this) instance_.Reset();
}

vel::RingLogSink* DebugConsole::Source() const {
    if (ring) return ring.get();
    // Looked up on each call until the feed has a ring, then kept for the rest of the program.
    static std::shared_ptr<vel::RingLogSink> program;
    if (!program) program = ConsoleLogFeed::Ring();
    return program.get();
}

void DebugConsole::Pull() {
    vel::RingLogSink* source = Source();
    if (!source) return;
    auto lines = source->LinesSince(lastSequence_, kLinesPerFrame);
    if (lines.empty()) return;
    // The next read goes on after this line, so a backlog is taken in batches: 600 waiting lines
    // need three frames, with 256, 256 and 88.
    lastSequence_ = lines.back().sequence;
    model_.Append(lines);
    listDirty_ = true;
}

void DebugConsole::OnFrame() {
    auto& input = vel::Input::Get();
    if (input.KeyWentDown("F12"))
        Toggle();
    else
        WatchTaps();
    Pull();
    if (state_ == State::Closed) return;
    // The ad overlay and the game's own layers may be set again at any time: stay last.
    auto names = vel::SortingLayers::Names();
    if (names.empty() || names.back() != "SdkOverlay") {
        // Erased first so that the name moves instead of appearing twice: A, SdkOverlay, Popup
        // becomes A, Popup, SdkOverlay.
        std::erase(names, std::string("SdkOverlay"));
        names.emplace_back("SdkOverlay");
        vel::SortingLayers::Set(names);
    }
    RefreshLabels();
    if (listDirty_) RefreshList();
}

void DebugConsole::WatchTaps() {
    if (state_ != State::Closed) {
        // Taps made while the console is open must not count towards the next opening.
        taps_.Reset();
        return;
    }
    auto& input = vel::Input::Get();
    if (!input.pointerWentDown()) return;
    // A tap that presses a button (a key, a tab) breaks the run: a player
    // typing fast on the flower keyboard never opens the console.
    if (PressesAButton(input.pointerPosition())) {
        taps_.Reset();
        return;
    }
    if (taps_.Tap(vel::Time::unscaledTime())) Open(State::Minimised);
}

bool DebugConsole::PressesAButton(vel::Vec2 screen) {
    const vel::ui::RaycastHit hit = vel::ui::EventSystem::Ensure().Raycast(screen);
    // The hit may be a child of a button, so its parents are searched too. A tap that hits no node
    // gives false.
    for (vel::Node* n = hit.node; n; n = n->parent())
        if (n->GetComponent<vel::ui::Button>()) return true;
    return false;
}

// Also switches between the two open sizes; wasClosed is then false, so following_ is not forced
// and the reader's place can be kept.
void DebugConsole::Open(State state) {
    if (state == State::Closed) return Close();
    const bool wasClosed = state_ == State::Closed;
    state_ = state;
    if (wasClosed) {
        // A console opened again starts at its newest line, wherever the
        // reader left the list last time: forget that place.
        following_ = true;
        // With 0 here RefreshList() skips its test of the scroll position, which would otherwise
        // overwrite following_ according to the old place.
        shownVisible_ = 0;
    }
    listDirty_ = true;
    // Comes before the refresh, because the panel's size decides the list width by which the rows
    // are measured.
    ApplyState();
    RefreshLabels();
    RefreshList();
}

void DebugConsole::Close() {
    state_ = State::Closed;
    taps_.Reset();
    if (auto* f = filterField.Get()) f->Blur();
    ApplyState();
}

void DebugConsole::ApplyState() {
    if (auto* c = canvasNode.Get()) c->SetActive(state_ != State::Closed);
    auto* rt = panel.Get();
    if (!rt) return;
    if (state_ == State::Maximised) {
        rt->Stretch();
    } else {
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -40});
        rt->SetSizeDelta({1000, 400});
    }
    if (auto* bg = panelBackground.Get())
        bg->SetColor({0.07f, 0.07f, 0.09f, state_ == State::Maximised ? 0.85f : 0.92f});
    if (auto* l = sizeLabel.Get()) l->SetText(state_ == State::Maximised ? "Min" : "Max");
}

void DebugConsole::RefreshLabels() {
    for (int k = 0; k < 3; ++k) {
        const size_t count = model_.Count(ConsoleKind(k));
        const bool on = model_.Shows(ConsoleKind(k));
        auto* label = kindLabels[k].Get();
        if (!label) continue;
        // Packs the count and the switch into one number, so a label is rewritten only when either
        // changes: 3 lines give 7 when shown and 6 when hidden. The starting SIZE_MAX forces the
        // first write.
        const size_t key = count * 2 + (on ? 1 : 0);
        if (shownCounts_[k] == key) continue;
        shownCounts_[k] = key;
        label->SetText(std::string(kKindNames[k]) + " " + std::to_string(count));
        vel::Color c = ConsoleRow::ColorOf(ConsoleKind(k));
        if (!on) c = {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1};
        label->SetColor(c);
        if (auto* b = kindButtons[k].Get())
            if (auto* g = b->targetGraphic())
                g->SetColor(on ? vel::Color{0.22f, 0.22f, 0.27f, 1} : vel::Color{0.12f, 0.12f, 0.14f, 1});
    }
}

void DebugConsole::ClearLines() {
    model_.Clear();
    heights_.clear();
    HideDetail();
    listDirty_ = true;
    following_ = true;
}

void DebugConsole::SetKindShown(ConsoleKind kind, bool on) {
    model_.SetShown(kind, on);
    listDirty_ = true;
}

float DebugConsole::RowWidth() {
    auto* l = list.Get();
    auto* rt = l ? l->node().GetComponent<vel::ui::RectTransform>() : nullptr;
    // The 24 is the row label's two side insets of 12 in the template.
    return rt ? std::max(1.0f, rt->rect().width - 24) : 1.0f;
}

void DebugConsole::RefreshList() {
    auto* l = list.Get();
    if (!l || state_ == State::Closed) return;
    listDirty_ = false;
    const bool rebuilt = model_.TakeRebuilt();
    const float width = RowWidth();
    // Heights hold for one width only. Single heights are never removed, so the size test keeps
    // the map from growing without end as lines pass through.
    if (width != heightsWidth_ || heights_.size() > 4 * ConsoleLogFeed::kCapacity) {
        heights_.clear();
        heightsWidth_ = width;
    }
    // Read before Reload(), while the position and the end still belong to the old content. With
    // the end at 1000, a position of 997 counts as following and 900 does not. During a drag the
    // last answer stands.
    const float before = l->scrollPosition();
    if (!rebuilt && shownVisible_ > 0 && !l->scrollView().dragging())
        following_ = l->maxScrollPosition() - before <= kFollowSlack;
    if (rebuilt) following_ = true;
    l->Reload();
    shownVisible_ = model_.visibleCount();
    // When not following, a list that became shorter pulls the position back: 900 with a new end
    // of 600 gives 600.
    l->SetScrollPosition(following_ ? l->maxScrollPosition() : std::min(before, l->maxScrollPosition()));
}

int DebugConsole::GetNumberOfCells(vel::ui::RecyclingList&) { return static_cast<int>(model_.visibleCount()); }

float DebugConsole::GetCellViewSize(vel::ui::RecyclingList&, int dataIndex) {
    const ConsoleEntry& e = model_.Visible(static_cast<size_t>(dataIndex));
    if (auto it = heights_.find(e.sequence); it != heights_.end()) return it->second;
    const auto* m = measure.Get();
    const float text = m ? m->PreferredHeight(ConsoleRow::RowText(e), heightsWidth_) : 40;
    // At least one font size high, plus padding above and below: a text height of 42 at font size
    // 36 gives 58.
    const float h = std::max(text, m ? m->fontSize() : 40) + 2 * kRowPadding;
    heights_[e.sequence] = h;
    return h;
}

vel::ui::CellView* DebugConsole::GetCellView(vel::ui::RecyclingList& l, int dataIndex, int) {
    if (!rowTemplate) return nullptr;
    auto* row = l.GetCellView<ConsoleRow>(*rowTemplate);
    if (!row) return nullptr;
    row->Fill(model_.Visible(static_cast<size_t>(dataIndex)));
    vel::Ref<DebugConsole> self(this);
    // Set on each fill, since the list reuses its rows. The row hands over the index it has when
    // clicked, not the one it was filled with.
    row->onClicked = [self](int i) {
        if (auto* c = self.Get()) c->ShowDetail(i);
    };
    return row;
}

void DebugConsole::ShowDetail(int visibleIndex) {
    if (visibleIndex < 0 || static_cast<size_t>(visibleIndex) >= model_.visibleCount()) return;
    const ConsoleEntry& e = model_.Visible(static_cast<size_t>(visibleIndex));
    detailSequence_ = e.sequence;
    if (auto* h = detailHeader.Get()) {
        h->SetText(std::string(kKindNames[static_cast<int>(e.kind)]) + "  " + ConsoleRow::TimeText(e, true) + "  #" +
                   std::to_string(e.sequence));
        h->SetColor(ConsoleRow::ColorOf(e.kind));
    }
    if (auto* root = detailRoot.Get()) root->SetActive(true);
    if (auto* body = detailBody.Get()) {
        body->SetText(e.text);
        body->SetColor(ConsoleRow::ColorOf(e.kind));
        // The body's rect grows to the whole text; the scroll view shows it part by part.
        auto* scroll = detailScroll.Get();
        auto* content = scroll ? scroll->content() : nullptr;
        auto* viewRect = scroll ? scroll->node().GetComponent<vel::ui::RectTransform>() : nullptr;
        if (content && viewRect) {
            // Mirrors the insets of the body text in the template: 12 on each side, kRowPadding
            // above and below. The text has to be set by now, because the body measures its own
            // text.
            const float width = std::max(1.0f, viewRect->rect().width - 24);
            content->SetSizeDelta({0, body->PreferredHeight(width) + 2 * kRowPadding});
            scroll->SetScrollPosition(0);
        }
    }
}

void DebugConsole::HideDetail() {
    detailSequence_ = 0;
    if (auto* root = detailRoot.Get()) root->SetActive(false);
}

bool DebugConsole::detailShown() const {
    auto* root = detailRoot.Get();
    return root && root->activeSelf();
}
