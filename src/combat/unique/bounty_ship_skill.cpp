/*
 * Prepares and launches a ship at each cast. LoadPrefabs pools the ship and its cannonballs,
 * ReadParameters lets the perk's data replace the defaults from AddBountyShip, and SpawnShip
 * combines these with the current stats and camera bounds. The spawned ship then runs on its own;
 * the skill keeps no reference to it.
 */
#include "combat/unique/bounty_ship_skill.h"

#include "combat/gear/pirate_cannon_ball.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/unique/bounty_ship.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"

void BountyShipSkill::LoadPrefabs() {
    LoadSkillTemplate(m_BountyShipPrefab, kShipPath, 3);
    LoadSkillTemplate(m_CannonBallPrefab, PirateCannonBall::kPath, 18);
}

void BountyShipSkill::ReadParameters() {
    const auto& data = m_SkillData->m_Data;
    // A missing key leaves the value as it was.
    if (const float* value = data.Find("cannonDMG")) m_CannonDmgRatio = *value;
    if (const float* value = data.Find("cannonRange")) m_CannonRange = *value;
    if (const float* value = data.Find("cannonSpeed")) m_CannonSpeed = *value;
    // Level 1 keeps the template's broadsides; level 3 falls back on level 2's count.
    const float* level2 = data.Find("lv2ShootTimes");
    const float* level3 = data.Find("lv3ShootTimes");
    if (m_Level == 2 && level2) m_ShootTimes = static_cast<int>(*level2);
    // The count is cut to a whole number: 2.9 gives 2 broadsides.
    if (m_Level >= 3 && (level3 || level2)) m_ShootTimes = static_cast<int>(level3 ? *level3 : *level2);
}

void BountyShipSkill::SpawnShip() {
    if (!m_Hero->IS_ALIVE || !m_BountyShipPrefab) return;
    const HeroController& hero = *m_Hero;
    float baseY = hero.Position().y;
    // The closest enemy sets the height; the random pick is tried when there is none.
    const EnemyController* near = hero.GetClosestInRadius(kNearby);
    if (!near) near = hero.GetRandomEnemy(kNearby);
    if (near) {
        baseY = near->Position().y;
    } else {
        // With nobody near, the height shifts from the hero's by a random share of 1 to 3 units.
        baseY += GetRandomDirection().y * Random::Range(1.0f, 3.0f);
    }
    const GameCameraController* camera = RunField::Camera();
    if (!camera) return;
    const float left = camera->GetBottomLeftPos().x;
    const float right = camera->GetTopRightPos().x;
    const float y = Random::Range(baseY - 1, baseY + 1);

    const Ref<BountyShip> ship = m_BountyShipPrefab.Spawn({left - 3, y});
    if (!ship) return;
    ship->m_Hero = m_Hero;
    ship->m_Source = perkName;
    ship->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    ship->m_ScreenRange = right - left;
    // For a view from -9 to 9 and an offset of 3, the range is 24: the ship starts at -12 and ends
    // at 12.
    ship->m_Range = right - left + 2 * ship->m_Offset;
    ship->m_CannonBallPrefab = m_CannonBallPrefab;
    // The speed bonus shortens the flight, not the distance.
    ship->m_CannonSpeed = m_CannonSpeed * (1 + hero.m_HeroDataCurrent->m_Stat_BonusBulletSpeed);
    // A range of 5 at speed 6 lasts about 0.83 seconds; a bonus of 0.25 raises the speed to 7.5
    // and cuts this to 0.67.
    ship->m_CannonLifeTime = ship->m_CannonSpeed > 0 ? m_CannonRange / ship->m_CannonSpeed : 0;
    ship->m_ShootTimes = m_ShootTimes;
    ship->m_CannonDmgRatio = m_CannonDmgRatio;
    // Comes last because it reads the values set above to time the end and the broadsides.
    ship->StartMove(m_CurrentSkillStat.speed);
}

namespace {

// The values the ship falls back on when its perk has no parameters: it only rams at level 1.
void AddBountyShip(Node& skills, PerkType perk) {
    BountyShipSkill& skill = SkillCatalogue::Add<BountyShipSkill>(skills, perk);
    skill.m_CannonDmgRatio = 1;
    skill.m_CannonRange = 5;
    skill.m_CannonSpeed = 6;
    skill.m_ShootTimes = 0;
}

}  // namespace

GV_SKILL_SETUP(BountyShip, AddBountyShip);
