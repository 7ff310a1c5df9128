#pragma once
// GameCameraModController: camera mode on the game stage — the live picture
// of a device camera in place of the bouquet's background. The game screen
// calls it from its camera and swap-camera buttons. A scene Singleton.
//
// HandleCameraBtn() flips the mode (the mode follows the button, not the
// outcome) and returns it:
// - to off: shows the bouquet's current background again and stops the camera;
// - to on with camera use granted: hides the background and starts the front
//   camera (CameraDeviceController::StartCamera(true));
// - to on without it: replaces a permission question still open with a new
//   one and, once it is answered "yes", turns the mode on as above; "no"
//   leaves the background shown and no feed until the next press.
// Every press then tells each change callback the new mode, in the order
// they were added. HandleSwapBtn() switches front and back camera.
// The mode starts off and is not stored.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

class CameraDeviceController;

class GameCameraModController : public Singleton<GameCameraModController> {
  public:
    // The scene's camera mode, or null when it has none (found without the
    // singleton's "not found" log line).
    static GameCameraModController* InScene();
    bool isCameraMode = false;
    vel::RoutineHandle permissionRoutine;  // the camera question under way, if any
    std::vector<std::function<void(bool)>> onCameraModChangeAction;

    bool HandleCameraBtn();
    void HandleSwapBtn();
    void SetOnCameraModChangeAction(std::function<void(bool)> action);
    bool IsCameraMode() const { return isCameraMode; }

    CameraDeviceController* cameraDeviceController() const;

  private:
    void TurnOn();
    void TurnOff();
    vel::Routine AskCameraPermission();
};
