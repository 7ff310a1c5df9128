#pragma once
// What the "Demo" scene shows of the layers above the drawing layer: the
// UI toolkit's widgets, a live (synthetic) camera picture, and a button
// "DemoAdButton" that shows a simulated interstitial ad. Each part is added
// only when its layer is linked into the binary.

// Registers the extras with the demo scene's builder.
void AddDemoExtras();
