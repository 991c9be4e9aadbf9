#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/ui_tree.h"

// What the player can see and reach, for tests and play scripts.
namespace Ui {

struct VisibleItem {
    enum class Kind { Control, Text };

    Kind kind = Kind::Text;
    Ref<Node> node;
    std::string name;
    // Without tags. Of a control: all the texts on it.
    std::string text;
    // In the screen's pixels, cut to the screen and to the masks around it.
    Rect rect;
    // Of a control: it is interactable, and some point of it is not covered.
    bool tappable = false;
    // Of a text: it is too big for its rectangle even at its least size.
    bool overflows = false;
};

// Back to front. A text on a button, toggle or field is listed with that control too.
std::vector<VisibleItem> ListVisible();

// The node in front that stops the pointer at a screen point.
Ref<Node> HitTest(Vec2 point);
// The control that a tap there would press.
Ref<Node> TapTarget(Vec2 point);
// A screen point at which a tap reaches the node (or a control on it, or the control that it lies on); none when it
// is hidden, covered or off screen.
std::optional<Vec2> TapPoint(Node& node);

// The active UI nodes of that name, front to back. "Popup/BtnClose" is a BtnClose anywhere below a Popup.
std::vector<Ref<Node>> FindActive(std::string_view name);
// The active texts at and below a node, without tags, joined by spaces.
std::string TextOf(Node& node);

// The UI as it lies at one moment, walked once for the many questions that a look at the screen asks; the functions
// above each walk it anew. It holds until anything moves, opens or closes.
class Shown {
public:
    Shown();

    Ref<Node> HitTest(Vec2 point) const;
    Ref<Node> TapTarget(Vec2 point) const;
    std::optional<Vec2> TapPoint(Node& node) const;
    std::vector<Ref<Node>> FindActive(std::string_view name) const;

private:
    std::vector<UiTree::Entry> m_Entries;
};

}  // namespace Ui
