#pragma once
// BouquetRender: makes a bouquet on the game screen without a player and
// writes the picture Save would save — the command line's `velumbra render`.
//
// Run() works on the loaded "Game" scene, frame by frame through `step`:
// 1. checks the request: every id against the catalogue (an unknown one is
//    refused with the valid ones) and, once the keyboard is set up, every
//    character of the text against its keys (one without a key is refused
//    with its position, counted from 1);
// 2. theme 2: the level theme changes and the flower tab opens again, so the
//    keys carry that theme's flowers;
// 3. types the text with the keyboard's own keys (a space with the space
//    key, a line break with the line-break key), one key a frame, turning
//    to each key's page first;
// 4. places the wrapper, bow, pot and background asked for, as a tap on
//    their cell would;
// 5. presses Done, lets the result screen settle, reads the capture target
//    back (--scale 2|3: the stage drawn again at that many times the screen's
//    size, as the picture-size setting does) and writes it as PNG, with the
//    gallery's encoder.
// With --bouquet, steps 1-4 are instead: the file is read as a stored
// bouquet (Bouquet's JSON, at most kMaxBouquetBytes) and refused — with the
// reason — when it cannot be read, is damaged, breaks the pairing, holds more
// than a message's characters or an id the catalogue does not have; once the
// keyboard is set up the editor is made to show it exactly (BouquetEditor::
// Apply: its flower set, objects, places, orders, background). A bouquet
// stored in camera mode is drawn with its background: a render has no live
// camera.
// Exit codes: 0 written, 1 the scene or the file failed (an `out` path
// holding anything but a regular file is refused and left alone), 2 a
// refused request.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/desktop/GameCommandLine.h"

class BouquetRender {
  public:
    static constexpr int kSettleFrames = 60;

    struct Kind {
        std::string option;  // "wrapper", "bow", "pot", "background"
        std::vector<std::string> ids;
    };
    // The catalogue's ids per kind, in catalogue order.
    static std::vector<Kind> CatalogueIds();
    // What `velumbra list` prints: one line per kind, "wrapper: Wrapper_0 Wrapper_1 ...".
    static std::string ListText();
    // The refusal of an unknown id ("" when every id is known).
    static std::string CheckIds(const RenderRequest& request);

    // Makes the bouquet on the loaded game scene; `error` gets the reason of a non-zero result.
    static int Run(const RenderRequest& request, const std::function<void()>& step, std::string* error);
    static constexpr std::uintmax_t kMaxBouquetBytes = 4u << 20;

  private:
    static int RunBouquet(const RenderRequest& request, const std::function<void()>& step, std::string* error);
};
