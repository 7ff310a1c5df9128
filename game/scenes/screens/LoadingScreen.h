#pragma once
// The loading screen (the persistent SceneLoaderManager, on its own canvas
// over every scene canvas and popup): the cover "fade", the launch group
// "loadingBar" (the logo skeleton "logoSpine", the bar "Progress_Track" /
// "runningBar" and the status line "txt_Content") and the spinner
// "loadingCircle" of later scene changes.

namespace vel {
class Node;
}
class SceneLoaderManager;

namespace LoadingScreen {

SceneLoaderManager* Build(vel::Node* parent);

}  // namespace LoadingScreen
