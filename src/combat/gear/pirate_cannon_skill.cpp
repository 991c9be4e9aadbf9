/*
 * Builds four cannons under the skill's node and fires them together, at once when the skill is
 * set and again at each use. LoadPrefabs hands them the hero and the ball template, and Shoot
 * gives them the current stats before deploying them. From then on each cannon runs its own volley
 * and switches itself off.
 */
#include "combat/gear/pirate_cannon_skill.h"

#include "combat/gear/pirate_cannon.h"
#include "combat/gear/pirate_cannon_ball.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "engine/animation/rig.h"

void PirateCannonSkill::LoadPrefabs() {
    LoadSkillTemplate(m_CannonBallPrefab, PirateCannonBall::kPath, 10);
    for (const Ref<PirateCannon>& cannon : m_Cannons) {
        if (!cannon) continue;
        cannon->m_Hero = m_Hero;
        cannon->m_PirateCannonBallPrefab = m_CannonBallPrefab;
    }
}

void PirateCannonSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Comes first: the UseSkill call below fires at once, and the cannons need their hero and ball
    // by then.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void PirateCannonSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    Shoot();
    // The cooldown starts even if Shoot returned early because the hero is dead or the template is
    // missing.
    EnterCooldown();
}

void PirateCannonSkill::Shoot() {
    if (!m_Hero->IS_ALIVE || !m_CannonBallPrefab) return;
    for (const Ref<PirateCannon>& cannon : m_Cannons) {
        if (!cannon) continue;
        // Handed over at each volley, so a change in the skill's stats reaches the cannons at the
        // next one.
        cannon->m_PerkStat = m_CurrentSkillStat;
        cannon->Deploy();
    }
}

void PirateCannonSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    for (const Ref<PirateCannon>& cannon : m_Cannons)
        if (cannon) cannon->End();
}

namespace {

// Angles run counter-clockwise from the right: 192 is 180 + 12, to the left and slightly down, and
// 168 is 180 - 12, to the left and slightly up.
struct CannonRow {
    CannonPlacement corner;
    float angle;
};

// Two cannons on each side of the screen, each firing a little across it: the upper ones down, the lower ones up.
constexpr CannonRow kCannons[] = {{CannonPlacement::TopLeft, -12},
                                  {CannonPlacement::BottomLeft, 12},
                                  {CannonPlacement::TopRight, 192},
                                  {CannonPlacement::BottomRight, 168}};

constexpr int kCannonOrder = 170;

void AddPirateCannons(Node& skills, PerkType perk) {
    PirateCannonSkill& skill = SkillCatalogue::Add<PirateCannonSkill>(skills, perk);
    for (const CannonRow& row : kCannons) {
        Node& node = skill.GetNode().AddChild(fmt::format("PirateCannon{}", EnumName(row.corner)));
        Rig& rig = node.AddChild("Look").Add<Rig>("Weapons/PirateCannon");
        rig.SetSortingOrder(kCannonOrder);
        // The right-hand ones face left.
        const bool right = row.corner == CannonPlacement::TopRight || row.corner == CannonPlacement::BottomRight;
        // Only the look is mirrored; the cannon's node is not, so its angle needs no correction.
        if (right) rig.SetScale({-1, 1});
        PirateCannon& cannon = node.Add<PirateCannon>();
        cannon.m_CannonAnimation = rig;
        cannon.m_PlacementPosition = row.corner;
        cannon.m_ShootingAngle = row.angle;
        // Cannons wait switched off until Deploy turns their node on.
        node.SetActive(false);
        skill.m_Cannons.emplace_back(cannon);
    }
}

}  // namespace

GV_SKILL_SETUP(PirateCannon, AddPirateCannons);
