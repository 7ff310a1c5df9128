/*
 * Passes a few calls to a Java plug-in object through the platform's bridge. OnFirstFrame()
 * fetches the activity, creates the object and hands it the activity. The other calls test
 * _pluginInstance and do nothing while it is null, so they may come before the first frame or on a
 * platform without a bridge.
 */
#include "game/core/AndroidPluginSupport.h"

#include "engine/platform/Platform.h"
#include "game/core/Logs.h"

namespace {
std::string Describe(const vel::platform::JavaValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* l = std::get_if<long long>(&v)) return std::to_string(*l);
    return "none";
}
}  // namespace

vel::platform::AndroidBridge* AndroidPluginSupport::Bridge() const {
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    return platform ? &platform->bridge() : nullptr;
}

void AndroidPluginSupport::OnFirstFrame() {
    vel::platform::AndroidBridge* bridge = Bridge();
    if (bridge) {
        auto activity = bridge->GetStatic(playerClassName, "currentActivity");
        // A value of another type leaves currentActivity as it was, which is null at the start.
        if (auto* object = std::get_if<std::shared_ptr<vel::platform::JavaObject>>(&activity))
            currentActivity = *object;
        _pluginInstance = bridge->NewObject(pluginClassName);
    }
    if (!_pluginInstance) {
        Logs::LogError("Plugin Instance Error");
        return;
    }
    // The bridge is not null here, since _pluginInstance is set only where one was found.
    bridge->CallStatic(pluginClassName, activityMethod, {currentActivity});
}

void AndroidPluginSupport::OpenSetting() {
    if (_pluginInstance) _pluginInstance->Call("OpenSetting");
}

void AndroidPluginSupport::TurnOnFlash(bool turnOn) {
    if (_pluginInstance) _pluginInstance->Call("ToggleFlashLight", {turnOn});
}

void AndroidPluginSupport::Add() {
    if (!_pluginInstance) return;
    Logs::Log("AndroidPluginSupport - Add: " + Describe(_pluginInstance->Call("Add", {5, 6})));
}

void AndroidPluginSupport::Toast() {
    if (_pluginInstance) _pluginInstance->Call("Toast", {std::string(kToastText)});
}
