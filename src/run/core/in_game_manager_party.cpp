/*
 * Swaps the hero in play and passes perk requests on to the run's data. A switch retires the old
 * hero, moves the new one to the same spot, and only then tells enemies and the scene.
 */
#include <algorithm>

#include "combat/hero/character_alignment_manager.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/weapon_type.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

bool InGameManager::SwitchHero(HeroController& newHero) {
    const Ref<HeroController> incoming(newHero);
    // All refusals come before the first change, so a failed switch leaves the old hero in
    // control.
    if (!newHero.IS_ALIVE || std::ranges::find(m_ListHeroParty, incoming) == m_ListHeroParty.end() ||
        m_Hero == incoming) {
        return false;
    }
    // These values stand when no hero was in play: the newcomer starts at the origin, facing
    // right.
    Vec2 position{0, 0};
    MoveDirect facing = MoveDirect::Right;
    if (HeroController* outgoing = m_Hero.Get()) {
        if (outgoing->m_SkillsController) outgoing->m_SkillsController->DeactiveSkill();
        outgoing->StopControl();
        outgoing->RemoveListDamFX();
        outgoing->IS_ACTIVE = false;
        position = outgoing->Position();
        facing = outgoing->m_MoveDirect;
        outgoing->SetActive(false);
    }
    // Set before the enemies are notified, because they look up the hero through this link when
    // they choose again.
    m_Hero = incoming;
    newHero.ReCalcStat();
    newHero.StartControl(false);
    newHero.SetPosition(position);
    newHero.m_MoveDirect = facing;
    newHero.UpdateDirectToward();
    newHero.SetActive(true);
    newHero.ResetBuff();
    newHero.SetUniqueSkillDisplay();
    if (newHero.m_SkillsController) newHero.m_SkillsController->ReActivateSkill();
    newHero.RemoveListDamFX();
    if (newHero.m_CharacterAlignmentManager) newHero.m_CharacterAlignmentManager->SetBuffOnTakingControl();

    NotifyChangeEnemiesTarget();
    if (InGameBase* scene = GetCurrentGameBase()) {
        scene->SetHeroControl(&newHero);
        scene->SetBlackout();
    }
    return true;
}

// Nothing is drawn at random: the answer is the hero in play, or null without a manager.
HeroController* InGameManager::GetRandomHeroes() {
    return HasInstance() ? getInstance().m_Hero.Get() : nullptr;
}

void InGameManager::InitHeroWeaponSkillPerk() {
    if (!m_Hero) return;
    const Shared<WeaponModel>& weapon = m_Hero->m_CurrentWeapon;
    const WeaponType type =
        weapon ? ParseEnum<WeaponType>(weapon->m_NameCode).value_or(WeaponType::Crossbow) : WeaponType::Crossbow;
    GameDataManager::getInstance().InitWeaponPerk(type);
}

void InGameManager::CallInstantPerk() {
    GameDataManager& run = GameDataManager::getInstance();
    // One call queues one order whatever is owed, and the debt is not lowered here. With 1 owed,
    // CallInstantPerk(2) raises it to 3 and queues a single offer.
    if (run.m_InstantPerkTimes > 0) run.EnqueueOrder(PopupPerkType::PerkInstant);
}

void InGameManager::CallInstantPerk(int number) {
    GameDataManager::getInstance().m_InstantPerkTimes += number;
    CallInstantPerk();
}
