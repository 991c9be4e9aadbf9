// What a boss template adds to an enemy's (enemy_templates.cpp builds the rest from the same look row):
//
//     <kind>
//       AppearBack      the rune drawn behind the boss as it comes in
//       Figure/Look     the body, a rig played by the boss itself
//       AppearFront     the burst in front, whose event "Appear" brings the boss in
//       AimPunch        the charge's aim marker, from the boss toward its target
//       Dust            under a charging boss
#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/character_animation_controller.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/reflect/json_value.h"
#include "engine/scene/node.h"

namespace {

Ref<Rig> Effect(Node& root, const char* name, const char* rig, Vec2 at, float scale) {
    Node& node = root.AddChild(name, at);
    node.SetLocalScale(scale);
    Rig& effect = node.Add<Rig>(std::string("Bosses/") + rig);
    node.SetActive(false);
    return effect;
}

}  // namespace

void BuildBossParts(BossController& boss, const DBEnemyLook& row) {
    // The body is played by the boss's behaviours, not by an enemy's named looks.
    if (boss.m_CharacterAnimation) {
        boss.m_CharacterAnimation->RemoveFromNode();
        boss.m_CharacterAnimation = nullptr;
    }
    if (boss.m_SpriteRenderer) boss.m_SkeletonAnim = boss.m_SpriteRenderer->GetNode().Get<Rig>();

    Node& root = boss.GetNode();
    const float scale = row.scale;
    const float middle = row.center * scale;
    boss.m_AnimAppear_Back = Effect(root, "AppearBack", "BossAppear_back", {0, 0}, scale);
    boss.m_AnimAppear_Front = Effect(root, "AppearFront", "BossAppear_front", {0, 0}, scale);
    boss.m_AimPunchDirectAnimation = Effect(root, "AimPunch", "Boss_Aim_PunchSkill", {0, middle * 0.5f}, 1);
    boss.m_DustBossPunchAnimation = Effect(root, "Dust", "Dust_Boss", {0, 0}, scale * 0.6f);
    try {
        boss.ApplyTuning(row.tuning);
    } catch (const JsonError& error) {
        Log::Error("Boss {}: {}", row.name_code, error.what());
    }
}
