#pragma once
// Monkey: a seeded random player for long headless runs. Each "event" is one
// action — a tap (mostly on something that takes presses, sometimes
// anywhere), a drag, a hold, a key, typed text, a pause, a focus loss, a
// network switch, a change of the ads' outcome and answer delay, of the
// permission answer or of the cameras the phone has — played out over the
// frames it needs. The same seed gives the same actions.
//
// It runs as an Input-phase hook (after Input's own, so what it injects is
// seen the next frame), samples LiveCounts every `sampleEvery` events, and
// asks the engine to quit after the last event.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "soak/LiveCounts.h"
#include "soak/SoakPlatform.h"

namespace vel {
class Engine;
class Node;
}  // namespace vel

namespace soak {

struct MonkeyOptions {
    uint64_t seed = 1;
    long events = 10000;
    long sampleEvery = 500;
    int width = 1080, height = 1920;
    bool trace = false;  // print every action
};

// What a run saw; owned by the caller, so it outlives the engine.
struct MonkeyRecord {
    long events = 0;
    long sceneJumps = 0;
    std::vector<LiveCounts> samples;
    std::map<std::string, long> eventsPerScene;
    std::map<std::string, long> actions;
    std::deque<std::string> recent;  // the last actions, newest last
};

class Monkey {
  public:
    Monkey(vel::Engine& engine, SoakServices services, MonkeyOptions options, MonkeyRecord& record);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

  private:
    using Step = std::function<void()>;
    void Frame();
    void Plan();
    void Note(const std::string& action, const std::string& detail);
    void Then(Step step) { steps_.push_back(std::move(step)); }
    void Idle(int frames);
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    vel::Vec2 RandomPoint();
    // A point over something that takes presses now, or a random one.
    vel::Vec2 TargetPoint(std::string* what);
    void RefreshTargets();

    void Tap();
    void Drag();
    void Hold();
    void Key();
    void TypeText();
    void PauseResume();
    void FocusLossGain();
    void Network();
    void Ads();
    void Permissions();
    void Cameras();
    void JumpScene();

    vel::Engine& engine_;
    SoakServices services_;
    MonkeyOptions options_;
    std::mt19937_64 rng_;
    int hook_ = 0;
    long event_ = 0;
    std::deque<Step> steps_;
    std::vector<vel::Ref<vel::Node>> targets_;
    std::string targetsScene_;
    long targetsAt_ = -1;
    std::string scene_;
    long sceneSince_ = 0;
    MonkeyRecord& record_;
};

// Written at every event for a crash handler: "seed S, event E: action".
const char* CurrentEventLine();

}  // namespace soak
