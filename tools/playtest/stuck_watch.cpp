/*
 * Folds all that the watch compares into one string, built by Look from the scene, the popups, the
 * run and the visible items. AfterInput builds it anew and sets it against the kept one: a
 * difference replaces it and restarts both counts, a match lets the held time grow until the watch
 * fails. Time is counted in the stage's frames, not by the wall clock.
 */
#include "playtest/stuck_watch.h"

#include <cmath>

#include <fmt/ranges.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest/command.h"
#include "playtest/screen_reading.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

namespace {

std::string OpenPopups() {
    const std::vector<std::string> names = OpenPopupNames();
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

// Where the hero and every living enemy stand and how they fare, to a tenth: a run that plays on moves them.
std::string RunMotion() {
    // Without a manager or a current run this part stays empty, and the look rests on its other
    // parts.
    if (!InGameManager::HasInstance()) return {};
    InGameBase* run = InGameManager::getInstance().GetCurrentGameBase();
    if (!run) return {};
    std::string motion;
    // Rounding hides a tiny drift: a hero moving from 1.21 to 1.24 prints 1.2 both times.
    const auto add = [&motion](Vec2 at, float hp) { motion += fmt::format("{:.1f},{:.1f},{:.1f};", at.x, at.y, hp); };
    if (const Ref<HeroController> hero = run->m_Hero; hero && hero->m_HeroDataCurrent)
        add(hero->Position(), hero->m_HeroDataCurrent->m_HP);
    for (const Ref<EnemyController>& enemy : run->m_ListEnemies) {
        if (enemy && enemy->IS_ALIVE && enemy->IsActive()) add(enemy->Position(), enemy->m_HP);
    }
    return motion;
}

std::string Look() {
    std::string look = fmt::format("{}|{}|{}", Scenes::Current(), OpenPopups(), RunMotion());
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        look += fmt::format("|{}:{}:{}", item.name, item.text, item.tappable);
    }
    return look;
}

}  // namespace

StuckWatch::StuckWatch(const Stage& stage) : m_Stage(stage), m_Look(Look()), m_Since(stage.Frames()) {}

void StuckWatch::AfterInput() {
    ++m_Inputs;
    if (std::string look = Look(); look != m_Look) {
        m_Look = std::move(look);
        m_Since = m_Stage.Frames();
        // The input that changed the look is not counted, so the report tells only of inputs that
        // did nothing.
        m_Inputs = 0;
        return;
    }
    // The time is checked on an input only, so the failure comes with the first input at or past
    // the limit.
    const double held = (m_Stage.Frames() - m_Since) * double{Stage::kFrame};
    if (held < kLimitSeconds) return;
    Fail(
        "the screen is stuck: scene {}, popups {}, unchanged for {:.0f} s of game time over {} taps and drags; "
        "showing:{}",
        Scenes::Current(), OpenPopups(), held, m_Inputs, ShowingLines());
}
