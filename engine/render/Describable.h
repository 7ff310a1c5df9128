#pragma once
// Describable: what a component tells automation about its node — the rect
// it covers on the virtual screen, its label text, the name of the picture
// it shows. Scene dumps (`dump FILE` in scripts) and `tapnode NAME` read it.
//
// A component opts in by also deriving from Describable (sprite renderers
// do; UI images and labels add theirs). Each field left empty says nothing;
// when several components of a node describe it, the first that fills a
// field wins, in component order.
//
//   class Label : public Component, public Describable {
//       void Describe(NodeDescription& d) const override { if (!d.text) d.text = text; }
//   };

#include <optional>
#include <string>

namespace vel {

// A rectangle in virtual screen pixels, origin bottom-left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
    float centerX() const { return x + width / 2; }
    float centerY() const { return y + height / 2; }
};

struct NodeDescription {
    std::optional<ScreenRect> screenRect;  // where the node shows on the screen
    std::optional<std::string> text;       // a label's text
    std::optional<std::string> picture;    // the name of the picture shown
};

class Describable {
  public:
    virtual ~Describable() = default;
    // Fills the fields of `out` this component knows and that are still empty.
    virtual void Describe(NodeDescription& out) const = 0;
};

}  // namespace vel
