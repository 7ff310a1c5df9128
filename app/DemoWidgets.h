#pragma once
// AddDemoWidgets: a screen of UI for the "Demo" scene — a column of widgets
// (title, a button "DemoButton" that counts its presses, a loading bar
// filling from the left, a wrapped label, a faded input group, a grid of
// tiles) and a recycling list "DemoList" of 1,000 rows — so a screenshot
// shows the toolkit at work.
//
// canvasParent: where the demo's overlay canvas "DemoCanvas" goes (null: a
// root of the active scene). Returns the canvas. Pictures are drawn in code,
// so it needs no asset; without a render device images are plain colour.

namespace vel {
class Node;
}

namespace vel::ui {

class Canvas;

Canvas* AddDemoWidgets(Node* canvasParent);

}  // namespace vel::ui
