#include "playtest/sight.h"

#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest/stage.h"

namespace {

// A control that is sliding in gets this long to arrive, as it would from a player.
constexpr double kSettleSeconds = 1;

}  // namespace

bool IsPresent(std::string_view name) {
    return Scenes::Current() == name || !Ui::FindActive(name).empty() || Node::Find(name);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
    const Ui::Shown shown;
    for (const Ref<Node>& node : shown.FindActive(name)) {
        if (const std::optional<Vec2> point = shown.TapPoint(*node)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> SettledPoint(Stage& stage, const std::function<std::optional<Vec2>()>& find) {
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        const std::optional<Vec2> before = std::exchange(point, find());
        return before && point && Distance(*before, *point) < 1;
    };
    stage.RunUntil(standsStill, kSettleSeconds);
    return point;
}
