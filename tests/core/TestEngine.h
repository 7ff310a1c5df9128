#pragma once
// A fresh Engine per test on the fixed 1/60 s clock, plus a component that
// records its hooks into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace veltest {

using Journal = std::vector<std::string>;

class Recorder : public vel::Component {
  public:
    explicit Recorder(Journal* j = nullptr, std::string l = {}) : journal(j), label(std::move(l)) {}
    Journal* journal = nullptr;
    std::string label;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool p) override { Note(p ? "pause" : "resume"); }

  private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

inline Recorder* AddRecorder(vel::Node* node, Journal& journal, std::string label) {
    return node->AddComponent<Recorder>(&journal, std::move(label));
}

}  // namespace veltest
