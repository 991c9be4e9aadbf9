/*
 * Answers what the player can see and press from a flat list of the UI's entries, taken by
 * UiTree::Flatten. A node can be tapped when a hit test at some point of its visible part leads to
 * it or to its press target, so clipped and covered nodes drop out. Shown keeps one such list for
 * several questions, while the free functions of the same names take a new one when they need it.
 */
#include "engine/ui/inspect.h"

#include <ranges>

#include "engine/render/rect_math.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_pointer_router.h"
#include "engine/ui/ui_tree.h"

namespace Ui {
namespace {

using Entries = std::vector<UiTree::Entry>;

// Empty for what is clipped away or less than 1 wide or high.
std::optional<Rect> VisiblePart(const UiTree::Entry& entry) {
    const Rect part = Intersection(TransformedBounds(entry.area, entry.toScreen), entry.clip);
    return part.Size().x >= 1 && part.Size().y >= 1 ? std::optional(part) : std::nullopt;
}

// Tries the middle first, then points spread over the rest.
template <class Reaches>
std::optional<Vec2> FindPoint(const Entries& entries, const UiTree::Entry& entry, Reaches reaches) {
    constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    const std::optional<Rect> part = VisiblePart(entry);
    if (!part) return std::nullopt;
    // Tries up to 25 points, row by row, each against the whole list so that anything lying on top
    // is noticed. A part from (100, 200) of size (80, 40) is tried at (140, 220), then at (120,
    // 220).
    for (const float y : kSpots) {
        for (const float x : kSpots) {
            const Vec2 point = part->min + part->Size() * Vec2{x, y};
            Node* hit = UiTree::Hit(entries, point);
            if (hit && reaches(*hit)) return point;
        }
    }
    return std::nullopt;
}

// A node that takes its own press must receive it itself, so a spot where a nested node would take
// the press does not count. Any other node, such as a label in a button, accepts a hit in its own
// subtree or one that presses the same target.
std::optional<Vec2> PointOn(const Entries& entries, const UiTree::Entry& entry) {
    Node& node = *entry.node;
    Node* own = UiPointerRouter::PressTarget(&node);
    const auto presses = [&](Node& hit) { return own && UiPointerRouter::PressTarget(&hit) == own; };
    if (own == &node) return FindPoint(entries, entry, presses);
    return FindPoint(entries, entry, [&](Node& hit) { return hit.IsWithin(node) || presses(hit); });
}

// The part before the last slash may match any ancestor, not just the parent: "Shop/Buy" finds Buy
// under Shop/List. The whole name is compared first, so a node whose own name has a slash is found
// too.
bool Matches(const Node& node, std::string_view name) {
    if (node.Name() == name) return true;
    const size_t slash = name.rfind('/');
    if (slash == name.npos || node.Name() != name.substr(slash + 1)) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, name.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::vector<VisibleItem> ListVisible() {
    const Entries entries = UiTree::Flatten();
    std::vector<VisibleItem> items;
    for (const UiTree::Entry& entry : entries) {
        const std::optional<Rect> part = VisiblePart(entry);
        if (!part || entry.alpha < 0.01f) continue;
        Node& node = *entry.node;
        if (const UiControl* control = UiTree::FindEnabled<UiControl>(node)) {
            const std::string text = control->TakesPress() ? TextOf(node) : "";
            const bool tappable = control->IsInteractable() && PointOn(entries, entry);
            items.push_back({VisibleItem::Kind::Control, node, node.Name(), text, *part, tappable});
        }
        // Not an alternative to the branch above: a node with both a control and a label gives two
        // items.
        if (UiLabel* label = UiTree::FindEnabled<UiLabel>(node);
            label && !label->Text().empty() && label->Alpha() > 0) {
            items.push_back(
                {VisibleItem::Kind::Text, node, node.Name(), TextOf(node), *part, false, !label->Lines().Fits()});
        }
    }
    return items;
}

Ref<Node> HitTest(Vec2 point) {
    return Shown().HitTest(point);
}

Ref<Node> TapTarget(Vec2 point) {
    return Shown().TapTarget(point);
}

std::optional<Vec2> TapPoint(Node& node) {
    return Shown().TapPoint(node);
}

// For a name without a slash, rfind gives npos, and npos + 1 wraps to 0, so the last part is the
// whole name.
std::vector<Ref<Node>> FindActive(std::string_view name) {
    // Plays ask at every frame while they wait, and most frames show nothing of the name: a walk of the names answers
    // those without measuring the screen. A match is the whole name or its last part after a slash.
    if (!UiTree::HasNamed(name, name.substr(name.rfind('/') + 1))) return {};
    return Shown().FindActive(name);
}

// Labels are joined by single spaces and empty ones are passed over: "Buy", "" and "50" give "Buy
// 50".
std::string TextOf(Node& node) {
    std::string text;
    node.ForEachInTree(Inactive::Skip, [&](const Node& below) {
        UiLabel* label = UiTree::FindEnabled<UiLabel>(below);
        if (!label || label->Text().empty()) return;
        if (!text.empty()) text += ' ';
        // What the player reads: a text cut short ends in its ellipsis.
        if (label->Lines().Shortened()) {
            text += label->Lines().SetText();
            return;
        }
        text += label->Style().richText ? PlainText(label->Text()) : label->Text();
    });
    return text;
}

// The list is taken once, here; make a new Shown after the screen changes.
Shown::Shown() : m_Entries(UiTree::Flatten()) {}

Ref<Node> Shown::HitTest(Vec2 point) const {
    return UiTree::Hit(m_Entries, point);
}

Ref<Node> Shown::TapTarget(Vec2 point) const {
    return UiPointerRouter::PressTarget(HitTest(point).Get());
}

// Empty both for a node that is not in the list and for one that no tried point reaches.
std::optional<Vec2> Shown::TapPoint(Node& node) const {
    const auto entry = std::ranges::find(m_Entries, &node, &UiTree::Entry::node);
    return entry == m_Entries.end() ? std::nullopt : PointOn(m_Entries, *entry);
}

std::vector<Ref<Node>> Shown::FindActive(std::string_view name) const {
    std::vector<Ref<Node>> found;
    // Walks from the end, so the first match returned is the one flattened last.
    for (const UiTree::Entry& entry : m_Entries | std::views::reverse) {
        if (Matches(*entry.node, name)) found.emplace_back(entry.node);
    }
    return found;
}

}  // namespace Ui
