#include "playtest/sight.h"

#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"

bool IsPresent(std::string_view name) {
    return Scenes::Current() == name || !Ui::FindActive(name).empty() || Node::Find(name);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
    for (const Ref<Node>& node : Ui::FindActive(name)) {
        if (const std::optional<Vec2> point = Ui::TapPoint(*node)) return point;
    }
    return std::nullopt;
}
