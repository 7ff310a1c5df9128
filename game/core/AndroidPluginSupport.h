#pragma once
// AndroidPluginSupport: the bridge to the game's own Android plug-in, a Java
// class "PluginInstance" outside this program, reached through the
// platform's Java bridge. It opens the phone's network settings (the
// connectivity screen's button) and switches the camera torch.
//
// Start-up (first frame): reads the player activity (static field
// "currentActivity" of `playerClassName`), makes the plug-in object of
// `pluginClassName` with no arguments — none: logs "Plugin Instance Error"
// and every later call is skipped — and hands it the activity through its
// static method `activityMethod`.
// Calls: OpenSetting() → "OpenSetting"; TurnOnFlash(on) → "ToggleFlashLight"
// with the flag; Add() → "Add"(5, 6), the result logged after
// "AndroidPluginSupport - Add: "; Toast() → "Toast" with a greeting.
// On desktop there is no Java runtime: start-up logs "Plugin Instance Error"
// and the calls do nothing else.

#include <memory>
#include <string>

#include "engine/platform/AndroidBridge.h"
#include "game/core/Singleton.h"

class AndroidPluginSupport : public Singleton<AndroidPluginSupport> {
  public:
    static constexpr const char* kToastText = "Hello from Velumbra!";

    std::string playerClassName = "com.velumbra.engine.VelumbraPlayer";
    std::string pluginClassName = "com.velumbra.plugin.PluginInstance";
    std::string activityMethod = "receiveActivity";

    void OpenSetting();
    void TurnOnFlash(bool turnOn);
    void Add();
    void Toast();

    bool HasPlugin() const { return static_cast<bool>(_pluginInstance); }

    void OnFirstFrame() override;

  private:
    vel::platform::AndroidBridge* Bridge() const;
    std::shared_ptr<vel::platform::JavaObject> currentActivity;
    std::shared_ptr<vel::platform::JavaObject> _pluginInstance;
};
