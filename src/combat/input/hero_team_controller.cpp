/*
 * Pairs the party's heroes with the bar's buttons by index and keeps the buttons' states in step
 * with the hero in play. SetHeroes fills the bar and marks its buttons with IS_USING, and the
 * other methods pass over buttons without that mark. A tap comes back through the callback set
 * there and, once the field accepts the switch, starts the cooldowns that Update then counts down
 * while the run is on and not paused.
 */
#include "combat/input/hero_team_controller.h"

#include "combat/hero/hero_controller.h"
#include "combat/input/btn_hero_in_game.h"
#include "data/config/game_config_manager.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"

using BtnHeroState = BtnHeroInGame::BtnHeroState;

void HeroTeamController::Update() {
    if (!RunField::IsOnGame() || RunField::IsPaused()) return;
    for (const Ref<BtnHeroInGame>& button : m_ListBtnHero) {
        if (button && button->IS_USING && button->currentState == BtnHeroState::ON_COOLDOWN)
            button->UpdateCDTimer(Time::Delta());
    }
}

void HeroTeamController::SetHeroes(const std::vector<Ref<HeroController>>& heroes) {
    if (heroes.empty()) return;
    SetActive(true);
    // Hides what an earlier party used: after four heroes, a party of two leaves the last two
    // buttons dark.
    ClearHeroes();
    const size_t count = std::min(heroes.size(), static_cast<size_t>(MAX_HERO_DEPLOYABLE));
    for (size_t i = 0; i < count && i < m_ListBtnHero.size(); ++i) {
        BtnHeroInGame* button = m_ListBtnHero[i].Get();
        // A missing hero leaves its own button hidden; the later heroes do not move up.
        if (!button || !heroes[i]) continue;
        button->SetHero(*heroes[i]);
        button->m_OnClickSwitchHero = [this](BtnHeroInGame& tapped) { OnClickSwitchHeroBtn(tapped); };
        button->IS_USING = true;
        button->SetActive(true);
    }
}

void HeroTeamController::ClearHeroes() {
    for (const Ref<BtnHeroInGame>& button : m_ListBtnHero) {
        if (!button) continue;
        button->SetActive(false);
        button->IS_USING = false;
    }
}

void HeroTeamController::OnClickSwitchHeroBtn(BtnHeroInGame& tapped) {
    if (!tapped.IS_USING || !tapped.hero || (m_AcceptsTaps && !m_AcceptsTaps())) return;
    // The field may refuse the switch, so the camera, states and cooldowns are touched only after
    // it agrees.
    if (!RunField::SwitchHero(*tapped.hero)) return;
    const float cooldown = GameConfigManager::getInstance().CF_ENDLESS_SWAP_HERO_CD;
    if (GameCameraController* camera = RunField::Camera()) camera->StartFollow(tapped.hero->GetNode());
    for (const Ref<BtnHeroInGame>& button : m_ListBtnHero) {
        if (!button || !button->IS_USING) continue;
        if (button.Get() == &tapped) {
            button->SetState(BtnHeroState::USING);
        } else if (button->hero && button->hero->IS_ALIVE) {
            // This includes the hero who has just left, so it cannot be switched straight back in.
            button->EnterCooldown(cooldown);
        } else {
            button->SetState(BtnHeroState::DEAD);
        }
    }
}

void HeroTeamController::SelectHero(const HeroController& hero) {
    for (const Ref<BtnHeroInGame>& button : m_ListBtnHero) {
        if (!button || !button->IS_USING) continue;
        if (button->hero.Get() == &hero) {
            button->SetState(BtnHeroState::USING);
        } else {
            button->SetState(button->hero && button->hero->IS_ALIVE ? BtnHeroState::CAN_SELECT : BtnHeroState::DEAD);
        }
    }
}
