#pragma once
// LanguageSceneManager: the "Language" scene's starter (first launch only).
// On its first frame it pushes the continent chooser (ContinentsFrame); when
// that hides, the introduction (TutorialFrame) is pushed. With the remote
// switch ShowInterAOAWelcome on and the app-open ad not tried yet this run,
// the app-open ad is asked to show once (FinishLoadFirst).

#include "engine/core/Component.h"

class FrameBase;

class LanguageSceneManager : public vel::Component {
  public:
    void OnFirstFrame() override;

  private:
    void OnContinentsHidden(FrameBase* frame);
};
