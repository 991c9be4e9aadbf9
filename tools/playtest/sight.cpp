/*
 * Turns the names a play uses into places on the screen. World pictures are matched here by their
 * own or an ancestor's name, while controls go through the UI's lookup. SettledPoint repeats a
 * lookup as the stage runs frames, until the point stops moving or time runs out.
 */
#include "playtest/sight.h"

#include "engine/render/camera.h"
#include "engine/render/rect_math.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_canvas.h"
#include "playtest/stage.h"

namespace {

// A control that is sliding in gets this long to arrive, as it would from a player.
constexpr double kSettleSeconds = 1;

// Matches the last part of the name here and the rest, recursively, against some ancestor: for
// "A/B/C", a node C needs a B above it, and that B an A above it, with any nodes in between. A
// node whose own name holds the slashes matches whole.
bool BearsName(const Node& node, std::string_view name) {
    if (node.Name() == name) return true;
    const size_t slash = name.rfind('/');
    if (slash == name.npos || node.Name() != name.substr(slash + 1)) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (BearsName(*above, name.substr(0, slash))) return true;
    return false;
}

bool AtOrBelow(const Node& node, std::string_view name) {
    for (const Node* at = &node; at; at = at->Parent())
        if (BearsName(*at, name)) return true;
    return false;
}

}  // namespace

std::vector<Rect> WorldPictureBoxes(std::string_view name) {
    std::vector<Rect> boxes;
    const Ref<Camera> camera = Camera::Main();
    // A walk of the names is quicker than measuring every picture, and most names that plays look for are the UI's.
    if (!camera || !Node::Find(name.substr(0, name.find('/')))) return boxes;
    const Affine view = Camera::View(camera->Position(), camera->Width());
    for (const Ref<Renderer>& picture : FindAllOfType<Renderer>()) {
        const Node& node = picture->GetNode();
        if (!picture->IsEnabled() || UiCanvas::Of(node) || !AtOrBelow(node, name)) continue;
        const Rect box = TransformedBounds(picture->LocalBounds(), view * node.WorldTransform());
        if (box.Size().x >= 1 && box.Size().y >= 1 && box.Overlaps(Screen::Bounds())) boxes.push_back(box);
    }
    return boxes;
}

bool IsPresent(std::string_view name) {
    return Scenes::Current() == name || !Ui::FindActive(name).empty() || Node::Find(name);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
    return FindTapPoint(Ui::Shown(), name);
}

std::optional<Vec2> FindTapPoint(const Ui::Shown& shown, std::string_view name) {
    for (const Ref<Node>& node : shown.FindActive(name)) {
        // Several nodes can share a name, so one without a tap point is passed over for the next.
        if (const std::optional<Vec2> point = shown.TapPoint(*node)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> SettledPoint(Stage& stage, const std::function<std::optional<Vec2>()>& find) {
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        // The new find replaces the old one, which is kept for comparison. The first check has
        // nothing to compare with, so at least one frame runs. A move of 0.4 counts as still, one
        // of 2 does not.
        const std::optional<Vec2> before = std::exchange(point, find());
        return before && point && Distance(*before, *point) < 1;
    };
    stage.RunUntil(standsStill, kSettleSeconds);
    return point;
}
