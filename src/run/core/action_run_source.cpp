#include "combat/hero/hero_controller.h"
#include "foundation/actions/action_node.h"
#include "run/core/in_game_manager.h"

// The actions' nodes step with the run: still while it is paused, and following its hero.
namespace {

bool IsRunPaused() {
    return InGameManager::IS_PAUSE;
}

std::optional<Vec2> HeroPosition() {
    const HeroController* hero = InGameManager::GetRandomHeroes();
    return hero ? std::optional(hero->Position()) : std::nullopt;
}

[[maybe_unused]] const bool kRunSource =
    (Actions::Node::SetRunSource({.paused = &IsRunPaused, .heroPosition = &HeroPosition}), true);

}  // namespace
