/*
 * Plays random input and service changes into a running engine, for long runs that watch for leaks
 * and crashes. A hook in the Input phase calls Frame once per frame. It plays one queued step or,
 * when the queue is empty, takes a sample if due and lets Plan choose the next event, which notes
 * itself and usually queues steps for later frames. Random numbers are seeded anew for each event
 * from the seed and the event number, so a run can be repeated. Samples, counts and recent events
 * go to a record owned by the caller.
 */
#include "soak/Monkey.h"

#include <algorithm>
#include <array>
#include <memory>
#include <cstdio>
#include <iostream>

#include "engine/automation/SceneDump.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

namespace soak {

namespace {

// A fixed buffer, so the pointer from CurrentEventLine stays valid for the whole run while its
// text changes with each event.
char gEventLine[256] = "soak: before the first event";

// Events in one scene after which the monkey leaves it through a direct
// load (a player would have closed and opened the app by then).
constexpr long kStuckEvents = 4000;

// True if an enabled component handles clicks, presses or the start of a drag. The handlers are
// separate interfaces, hence the cast from the component to each of them.
bool TakesPresses(vel::Node& node) {
    for (auto* c : node.GetComponents<vel::Component>()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<vel::ui::PointerClickHandler*>(c) || dynamic_cast<vel::ui::PointerDownHandler*>(c) ||
            dynamic_cast<vel::ui::BeginDragHandler*>(c))
            return true;
    }
    return false;
}

// The home screen's quit panel ends the program when confirmed; a long run
// never presses inside it (a key closes it again).
bool OnQuitPanel(vel::Vec2 point) {
    // Takes the node hit at that point and climbs through its parents, so a button or label inside
    // the panel counts as the panel.
    const auto hit = vel::ui::EventSystem::Ensure().Raycast(point);
    for (vel::Node* n = hit ? hit.node : nullptr; n; n = n->parent())
        if (n->name() == "QuitFrame") return true;
    return false;
}

bool IsOrUnder(vel::Node* hit, vel::Node* node) {
    for (vel::Node* n = hit; n; n = n->parent())
        if (n == node) return true;
    return false;
}

}  // namespace

const char* CurrentEventLine() { return gEventLine; }

Monkey::Monkey(vel::Engine& engine, SoakServices services, MonkeyOptions options, MonkeyRecord& record)
    : engine_(engine), services_(services), options_(options), rng_(options.seed), record_(record) {
    // The hook holds this, so the monkey must stay at its address and the destructor must remove
    // the hook. The record is kept by reference and has to outlive the monkey.
    hook_ = engine_.AddPhaseHook(vel::FramePhase::Input, [this] { Frame(); });
}

Monkey::~Monkey() {
    if (hook_) engine_.RemovePhaseHook(hook_);
}

void Monkey::Frame() {
    // Comes before the early returns, so it is called on each frame, also while steps are being
    // played.
    if (services_.permissions) services_.permissions->Tick();
    const std::string scene = engine_.scenes().activeScene() ? engine_.scenes().activeScene()->name() : "";
    if (scene != scene_) {
        scene_ = scene;
        // The stuck limit in Plan counts events from here.
        sceneSince_ = event_;
    }
    if (!steps_.empty()) {
        // Taken off the queue before it runs, so the step may itself add steps.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
        return;
    }
    // Reached only with an empty queue, so a sample falls between two events and not in the middle
    // of a gesture. It also comes before the quit check: with 1000 events and a sample every 100,
    // event 1000 is still sampled. sampleEvery must not be zero.
    if (event_ % options_.sampleEvery == 0) {
        LiveCounts c = LiveCounts::Take(engine_);
        c.event = event_;
        record_.samples.push_back(c);
        // Progress as it goes, so a run cut short still shows its counts.
        std::printf(
            "soak: at event %ld, frame %ld, %s: nodes %zu, objects %zu, textures %ld, routines %zu, tweens %zu\n",
            c.event, c.frame, c.scene.c_str(), c.nodes, c.objects, c.textures, c.routines, c.tweens);
        std::fflush(stdout);
    }
    if (event_ >= options_.events) {
        engine_.RequestQuit();
        return;
    }
    // Raised before Plan, so Note and the seed below use the new number.
    record_.events = ++event_;
    ++record_.eventsPerScene[scene_];
    // Each event draws from its own stream, so a replay that differs in
    // some detail (a picture decoded a frame later) still plays the same
    // kinds of actions at the same events.
    rng_.seed(options_.seed * 0x9E3779B97F4A7C15ull + uint64_t(event_));
    Plan();
}

// Called when an event is planned, before its queued steps run, so after a crash the current line
// names the event being played.
void Monkey::Note(const std::string& action, const std::string& detail) {
    ++record_.actions[action];
    std::string line = "event " + std::to_string(event_) + " (" + scene_ + "): " + action;
    if (!detail.empty()) line += " " + detail;
    // Cuts a long line at 255 characters and still ends it with a zero.
    std::snprintf(gEventLine, sizeof gEventLine, "soak: seed %llu, %s", (unsigned long long)options_.seed,
                  line.c_str());
    record_.recent.push_back(line);
    if (record_.recent.size() > 12) record_.recent.pop_front();
    if (options_.trace) std::cout << line << "\n";
}

void Monkey::Idle(int frames) {
    // An empty step uses up one frame. Idle(0) adds nothing, and the next event can follow at
    // once.
    for (int i = 0; i < frames; ++i) Then([] {});
}

vel::Vec2 Monkey::RandomPoint() { return {float(Real(0, options_.width - 1)), float(Real(0, options_.height - 1))}; }

// Collects the active nodes that take presses, as handles and not bare pointers, because a node
// can be destroyed before it is picked.
void Monkey::RefreshTargets() {
    targets_.clear();
    targetsScene_ = scene_;
    targetsAt_ = event_;
    engine_.ForEachActiveNode([&](vel::Node& n) {
        // The exit panel's Quit ends the program, which is not what a soak is after.
        if (TakesPresses(n) && n.name() != "quitBtn") targets_.emplace_back(&n);
    });
}

vel::Vec2 Monkey::TargetPoint(std::string* what) {
    // The list serves one scene for fewer than 8 events: made at event 10, it is built again at
    // event 18.
    if (targetsScene_ != scene_ || event_ - targetsAt_ >= 8) RefreshTargets();
    // A few tries at a node that shows on the screen and is not covered.
    for (int attempt = 0; attempt < 6 && !targets_.empty(); ++attempt) {
        vel::Node* node = targets_[size_t(Uniform(0, int(targets_.size()) - 1))].Get();
        // The list may be several events old: the node can be gone or switched off by now.
        if (!node || !node->activeInHierarchy()) continue;
        const auto centre = vel::SceneDump::ScreenCentre(*node);
        if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= options_.width || centre->y >= options_.height)
            continue;
        const auto hit = vel::ui::EventSystem::Ensure().Raycast(*centre);
        // A hit on the node or on something below it counts as reaching it; any other hit means
        // that it is covered. No hit at all is accepted.
        if (hit && !IsOrUnder(hit.node, node)) continue;
        *what = node->name();
        return *centre;
    }
    *what = "anywhere";
    // Six failed tries or an empty list end in a random point, so the event still takes place.
    return RandomPoint();
}

void Monkey::Plan() {
    // The strict comparison lets 4000 events pass in a scene; the next one jumps.
    if (event_ - sceneSince_ > kStuckEvents) return JumpScene();
    // Weights of the actions, out of 100.
    const int roll = Uniform(0, 99);
    if (roll < 52) return Tap();
    if (roll < 62) return Drag();
    if (roll < 67) return Hold();
    if (roll < 73) return Key();
    if (roll < 74) return TypeText();
    if (roll < 80) {
        const int frames = Uniform(2, 40);
        Note("wait", std::to_string(frames) + " frames");
        return Idle(frames);
    }
    if (roll < 83) return PauseResume();
    if (roll < 86) return FocusLossGain();
    if (roll < 89) return Network();
    if (roll < 94) return Ads();
    if (roll < 97) return Permissions();
    return Cameras();
}

void Monkey::Tap() {
    std::string what = "anywhere";
    // One tap in five goes to a random point, the others to a node that takes presses.
    const vel::Vec2 p = Uniform(0, 4) == 0 ? RandomPoint() : TargetPoint(&what);
    if (OnQuitPanel(p)) {
        Note("tap", "held back (quit panel)");
        return Idle(Uniform(1, 10));
    }
    Note("tap", what);
    // Checked again when it lands: the panel may have opened since.
    auto skip = std::make_shared<bool>(false);
    // Press and release share the flag: if the panel has opened and the press is dropped, the
    // release is dropped too, and the input does not see a release without its press.
    Then([p, skip] {
        if (!(*skip = OnQuitPanel(p))) vel::Input::Get().PointerDown(p);
    });
    Then([p, skip] {
        if (!*skip) vel::Input::Get().PointerUp(p);
    });
    Idle(Uniform(0, 4));
}

void Monkey::Drag() {
    std::string what = "anywhere";
    const vel::Vec2 a = Uniform(0, 1) ? TargetPoint(&what) : RandomPoint();
    // Two drags in three end within 400 units of the start on each axis, which may lie off the
    // screen; the others end at a random point.
    const vel::Vec2 b = Uniform(0, 2) ? a + vel::Vec2{float(Real(-400, 400)), float(Real(-400, 400))} : RandomPoint();
    const int steps = Uniform(1, 20);
    if (OnQuitPanel(a) || OnQuitPanel(b)) {
        Note("drag", "held back (quit panel)");
        return Idle(Uniform(1, 10));
    }
    Note("drag", what + " over " + std::to_string(steps) + " frames");
    auto skip = std::make_shared<bool>(false);
    Then([a, skip] {
        if (!(*skip = OnQuitPanel(a))) vel::Input::Get().PointerDown(a);
    });
    for (int i = 1; i <= steps; ++i) {
        // The last move lands exactly on the end point: with 4 steps the fractions are 0.25, 0.5,
        // 0.75 and 1. The release follows there one frame later.
        const vel::Vec2 p = vel::Lerp(a, b, float(i) / float(steps));
        Then([p, skip] {
            if (!*skip) vel::Input::Get().PointerMove(p);
        });
    }
    Then([b, skip] {
        if (!*skip) vel::Input::Get().PointerUp(b);
    });
    Idle(Uniform(0, 3));
}

void Monkey::Hold() {
    std::string what;
    const vel::Vec2 p = TargetPoint(&what);
    const int frames = Uniform(10, 90);
    if (OnQuitPanel(p)) {
        Note("hold", "held back (quit panel)");
        return Idle(Uniform(1, 10));
    }
    Note("hold", what + " for " + std::to_string(frames) + " frames");
    auto skip = std::make_shared<bool>(false);
    Then([p, skip] {
        if (!(*skip = OnQuitPanel(p))) vel::Input::Get().PointerDown(p);
    });
    // No moves are queued between press and release, so the pointer rests on the spot for 10 to 90
    // frames.
    Idle(frames);
    Then([p, skip] {
        if (!*skip) vel::Input::Get().PointerUp(p);
    });
}

void Monkey::Key() {
    static const char* const kKeys[] = {"Escape", "AC Back", "Space", "Return", "Backspace", "B", "A", "Q", "1", "Tab"};
    const std::string key = kKeys[Uniform(0, int(std::size(kKeys)) - 1)];
    Note("key", key);
    Then([key] { vel::Input::Get().KeyDown(key); });
    Then([key] { vel::Input::Get().KeyUp(key); });
}

void Monkey::TypeText() {
    static const char* const kTexts[] = {"rose", "Hoa hồng", "🌸🌼", "\t\n", "a very long line of text typed at once"};
    const std::string text = kTexts[Uniform(0, int(std::size(kTexts)) - 1)];
    // The text is left out of the event line; one of the samples contains a line break.
    Note("text", "");
    Then([text] { vel::Input::Get().Text(text); });
}

void Monkey::PauseResume() {
    const int frames = Uniform(0, 30);
    Note("pause", std::to_string(frames) + " frames");
    Then([this] { engine_.SendAppPause(true); });
    // These steps are played by the Input hook, so the resume comes only if the engine goes on
    // running frames while paused. With 0 frames it follows in the next one.
    Idle(frames);
    Then([this] { engine_.SendAppPause(false); });
}

void Monkey::FocusLossGain() {
    const int frames = Uniform(0, 30);
    Note("focus-loss", std::to_string(frames) + " frames");
    Then([this] {
        vel::Input::Get().ReleaseAll();  // a lost focus never sends the releases
        engine_.SendAppFocus(false);
    });
    Idle(frames);
    Then([this] { engine_.SendAppFocus(true); });
}

void Monkey::Network() {
    const bool on = Uniform(0, 2) != 0;
    Note("network", on ? "on" : "off");
    // Takes effect at once without queued steps, so the next event can start in the following
    // frame. The network is on in two cases out of three.
    if (services_.network) services_.network->SetOverride(on);
}

void Monkey::Ads() {
    static const vel::sdk::AdOutcome kOutcomes[] = {vel::sdk::AdOutcome::Fill, vel::sdk::AdOutcome::NoFill,
                                                    vel::sdk::AdOutcome::Fail};
    const auto outcome = kOutcomes[Uniform(0, 2)];
    // Mostly prompt answers, sometimes very late ones.
    const double latency = Uniform(0, 3) ? Real(0.05, 2.0) : Real(5, 40);
    Note("ads", std::string(vel::sdk::ToString(outcome)) + " after " + std::to_string(latency) + " s");
    // The event is noted and counted even without SDKs, so the same seed gives the same list of
    // actions with or without them.
    if (!services_.sdks) return;
    auto& o = services_.sdks->options();
    o.adsOutcome = outcome;
    o.adLoadLatency = latency;
    o.fullScreenAutoClose = Real(0.2, 6.0);
}

void Monkey::Permissions() {
    using Answer = SwitchablePermissions::Answer;
    const Answer answer = std::array{Answer::Grant, Answer::Deny, Answer::Late}[size_t(Uniform(0, 2))];
    // Both late values are drawn for every answer, although the event line mentions the grant only
    // when the answer is late.
    const bool lateGrants = Uniform(0, 1) == 1;
    const int lateFrames = Uniform(1, 240);
    Note("permissions", answer == Answer::Grant  ? "grant"
                        : answer == Answer::Deny ? "deny"
                                                 : std::string("late ") + (lateGrants ? "grant" : "deny"));
    if (services_.permissions) services_.permissions->SetAnswer(answer, lateGrants, lateFrames);
}

void Monkey::Cameras() {
    using vel::platform::SimulatedCamera;
    // The number indexes both the camera sets and their names, so the two lists must keep the same
    // order.
    const int pick = Uniform(0, 3);
    const std::vector<std::vector<SimulatedCamera>> sets = {
        {}, {{"Back Camera", false}}, {{"Front Camera", true}}, {{"Front Camera", true}, {"Back Camera", false}}};
    static const char* const kNames[] = {"none", "back", "front", "front,back"};
    Note("cameras", kNames[pick]);
    if (services_.cameras) services_.cameras->Set(sets[size_t(pick)]);
}

void Monkey::JumpScene() {
    static const char* const kScenes[] = {"Logo", "Home", "Game"};
    std::string next = kScenes[Uniform(0, 2)];
    // Avoids loading the scene that is already active: from Home it goes to Game, from the others
    // to Home.
    if (next == scene_) next = scene_ == "Home" ? "Game" : "Home";
    Note("jump", next);
    ++record_.sceneJumps;
    // Counting starts again now, not when the new scene shows up. Otherwise, each event planned
    // during a slow load would be over the limit and jump again.
    sceneSince_ = event_;
    // Lets go of whatever is still held down, so no press carries over into the new scene.
    vel::Input::Get().ReleaseAll();
    engine_.scenes().LoadAsync(next);
    Idle(2);
}

}  // namespace soak
