/*
 * Keeps one process-wide list of layer names in which a name's index is its drawing position.
 * Lookups scan the list in order, and every change leaves "Default" in it, so the fallback for
 * unknown names always finds a position. A second set remembers which unknown names were already
 * logged.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace vel {

namespace {
struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
};
// Built on first use, so it is ready even when called during static initialisation.
State& S() {
    static State s;
    return s;
}
}  // namespace

// Repeated names keep their first position: {"A", "B", "A"} becomes Default, A, B. Forgetting the
// warnings lets a name still unknown under the new list be logged again.
void SortingLayers::Set(const std::vector<std::string>& names) {
    State& s = S();
    s.names.clear();
    for (const auto& n : names)
        if (std::find(s.names.begin(), s.names.end(), n) == s.names.end()) s.names.push_back(n);
    if (std::find(s.names.begin(), s.names.end(), "Default") == s.names.end())
        s.names.insert(s.names.begin(), "Default");
    s.warned.clear();
}

void SortingLayers::Set(std::initializer_list<std::string_view> names) {
    Set(std::vector<std::string>(names.begin(), names.end()));
}

int SortingLayers::Add(std::string_view name) {
    if (int i = Find(name); i >= 0) return i;
    S().names.emplace_back(name);
    return static_cast<int>(S().names.size()) - 1;
}

int SortingLayers::Find(std::string_view name) {
    const auto& names = S().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::OrderOf(std::string_view name) {
    if (int i = Find(name); i >= 0) return i;
    State& s = S();
    if (s.warned.find(name) == s.warned.end()) {
        s.warned.emplace(name);
        Log::Warning("SortingLayers: unknown sorting layer '" + std::string(name) + "', drawn as Default");
    }
    return Find("Default");
}

std::vector<std::string> SortingLayers::Names() { return S().names; }

void SortingLayers::Reset() {
    S().names = {"Default"};
    S().warned.clear();
}

}  // namespace vel
