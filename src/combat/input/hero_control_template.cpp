// The control layer of a run: the three sticks, of which the player's setting shows one, over the lower part of the
// screen; the hero's own skill button at the lower right; and the red that flashes round the edges when the hero is
// hurt. It lies under the heads-up display, whose buttons stay above it.

#include "combat/hud/blood_screen.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/input/hero_team_controller.h"
#include "combat/skills/hero_unique_skill_btn.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_joystick.h"
#include "foundation/kit/kit.h"

namespace {

using namespace kit;

void BuildHeroControl(HeroControlEventHandler& handler) {
    Hud(handler, {.order = -10}, Joystick("FixedJoystick", UiJoystick::Kind::Fixed).Into(handler.m_FixedJoystick),
        Joystick("FloatingJoystick", UiJoystick::Kind::Floating).Into(handler.m_FloatingJoytick),
        Joystick("DynamicJoystick", UiJoystick::Kind::Dynamic).Into(handler.m_DynamicJoystick),
        Instance(HeroUniqueSkillBtn::kPath).At(Anchor::BottomRight, {-40, 150}).Into(handler.m_HeroUniqueSkillBtn),
        Instance(HeroTeamController::kTemplate).At(Anchor::Left, {16, 80}).Into(handler.heroTeamController));
    handler.m_HeroUniqueSkillBtn->SetActive(false);
    // Shown once a party is brought into the run.
    handler.heroTeamController->SetActive(false);
    handler.m_BloodScreen =
        Prefab<BloodScreen>::Load(BloodScreen::kTemplate).Instantiate({.parent = &handler.GetNode()});
}

}  // namespace

GV_TEMPLATE(std::string(HeroControlEventHandler::kTemplate), BuildHeroControl);
