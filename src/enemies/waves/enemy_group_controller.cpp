/*
 * Turns one group record into enemies on the field. Loading comes first, as it settles the skin,
 * the prefab and the kind's data; then the stats are set, and starting the spawn passes them to
 * the members, so a setter called later touches only later batches. Deaths and expiries come back
 * through the shared observer center, and the group passes on just those of enemies that carry its
 * own id.
 */
#include "enemies/waves/enemy_group_controller.h"

#include <fmt/format.h>

#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "data/season_event/season_event_config_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/enemy_placement.h"
#include "engine/core/random.h"
#include "engine/render/text_renderer.h"
#include "foundation/events/notification_key.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// The disadvantage alone is not enough: it counts only in a mode that has daily modifiers.
bool InDailyChallengeWith(DailyChallengeDisadvantage disadvantage) {
    const RunState& run = RunField::State();
    return ModeRows::Current().dailyModifiers && run.m_DailyChallengeDisadvantage == disadvantage;
}

}  // namespace

// Besides being the label's text, this name is the key to the kind's data and to its skin lists.
std::string EnemyGroupController::KindName() const {
    const EnemyGroupModel& data = *m_EnemyGroupData;
    return data.IsBossGroup() ? EnumName(data.m_BossClass) : EnumName(data.m_EnemyClass);
}

void EnemyGroupController::RefreshEnemyData() {
    m_EnemyData = RunField::EnemyData(KindName());
}

void EnemyGroupController::LoadEnemyGroup() {
    m_EnemyGroupData->Normalize();
    LoadEnemyPrefab();
}

void EnemyGroupController::LoadEnemyPrefab() {
    EnemyGroupModel& data = *m_EnemyGroupData;
    const RunState& run = RunField::State();
    // An event skin only fills an empty name, so a skin set in the level data wins. The pick is
    // written to the record, so loading again keeps the same skin.
    if (data.m_SkinName.empty() && ModeRows::Current().seasonEvent && run.m_SeasonEventDataConfig &&
        run.m_SeasonEventAvailable) {
        const std::string& skinSet = run.m_SeasonEventDataConfig->GetEnemySkinName();
        if (!skinSet.empty()) {
            const EnemySkinLists skins = RunField::EnemySkinNames(KindName());
            const auto found = skins.find(skinSet);
            if (found != skins.end() && !found->second.empty()) data.m_SkinName = Random::Pick(found->second);
        }
    }
    // This has to follow the skin choice, since the name is part of the lookup. One prefab serves
    // the whole group, so a picked skin is shared by its members.
    m_PrefabEnemy =
        GamePrefabManager::getInstance().GetPrefabEnemy(data.m_EnemyClass, data.m_BossClass, data.m_SkinName);
    RefreshEnemyData();
}

void EnemyGroupController::UpdateData() {
    EnemyGroupModel& data = *m_EnemyGroupData;
    data.Normalize();
    data.m_PositionSpawn = GetNode().LocalPosition();
    if (m_LbGroupInfo) {
        m_LbGroupInfo->SetText(fmt::format(" Amount: {}\n Delay: {} s \n DeltaTime: {} s", data.m_NumberEnemy,
                                           data.m_DelayTime, data.m_DeltaTime));
    }
    if (m_LbEnemyName) m_LbEnemyName->SetText(KindName());
}

void EnemyGroupController::LoadEnemy() {
    UpdateData();
    LoadEnemyGroup();
}

void EnemyGroupController::SetHPSpawn(float hp) {
    HP = std::max(hp, 0.1f);
    // With a shield scale of 0.5, a first HP of 200 fixes the shield at 100, and a later HP of 300
    // leaves it there. The record's own shield goes before the daily challenge's.
    if (shieldHP > 0) return;
    if (m_EnemyGroupData->m_HasHPShield) {
        shieldHP = m_EnemyGroupData->m_HPShieldScale * HP;
    } else if (InDailyChallengeWith(DailyChallengeDisadvantage::Shielded)) {
        shieldHP = GameConfigManager::getInstance().CF_DAILY_CHALLENGE_ENEMY_SHIELD * HP;
    }
}

void EnemyGroupController::SetDmgShootSpawn(float dmg) {
    DMGShoot = std::max(dmg, 0.1f);
}

void EnemyGroupController::SetDmgMeleeSpawn(float dmg) {
    DMGMelee = std::max(dmg, 0.1f);
}

void EnemyGroupController::SetMoveSpeedSpawn(float speed) {
    MoveSpeed = std::max(speed, 0.1f);
    // The multiplier comes after the floor, so in Defense a floored speed is scaled as well.
    if (RunField::State().m_GameplayType == PlayType::Defense) {
        MoveSpeed *= GameConfigManager::getInstance().CF_DEFENSE_SPEED_MULTIPLIER;
    }
}

// Measured from where the group stands at the time of the call, so the group must be in place
// before this.
void EnemyGroupController::SetTargetDirection(Vec2 target) {
    m_TargetDirection = Normalized(target - Position());
}

void EnemyGroupController::StartSpawn(bool isBoss) {
    SetActive(true);
    Subscribe();
    const EnemyGroupModel& data = *m_EnemyGroupData;
    // The record's number counts batches, not enemies: 3 batches over a formation of 4 offsets ask
    // for 12 enemies. With a delay of 2 and a step of 0.5, the batches appear after 2, 2.5 and 3
    // seconds.
    for (int i = 0; i < data.m_NumberEnemy; ++i) {
        SpawnEnemy(data.m_DelayTime + data.m_DeltaTime * static_cast<float>(i), isBoss);
    }
}

void EnemyGroupController::SpawnEnemy(float delay, bool isBoss) {
    // Asked again for each batch, so the remaining ones are dropped if spawning is closed in
    // between.
    if (!RunField::CanSpawnEnemies()) return;
    const EnemyPlacement placement{.hp = HP,
                                   .dmgShoot = DMGShoot,
                                   .dmgMelee = DMGMelee,
                                   .moveSpeed = MoveSpeed,
                                   .groupId = GetNode().InstanceId(),
                                   .appearDelay = delay};
    const Vec2 place = Position();
    // The list may not change under us, but a member's placing may reach back into the level data.
    const std::vector<Vec2> formation = m_EnemyGroupData->m_FormationPos;
    // One enemy per offset, so an empty formation makes none.
    for (const Vec2 offset : formation) {
        const Ref<EnemyController> enemy = PlaceEnemy(m_PrefabEnemy, place + offset, placement,
                                                      [this, isBoss](EnemyController& e) { SetupMember(e, isBoss); });
        // A place that yields no enemy is passed over and the rest of the batch goes on.
        if (!enemy) continue;
        CallIfSet(m_OnSpawnEnemy, *enemy);
        // Divers need SetTargetDirection to have been called before the spawn; until then the
        // direction is the zero vector.
        if (enemy->m_ZombieData->m_EnemyMoveType == EnemyMoveType::Dive) SetDiveDirection(*enemy, m_TargetDirection);
        // Written in both cases, so that an enemy reused from the pool does not keep the flag of
        // an earlier life.
        enemy->IS_BOSS_WAVE = isBoss;
        if (isBoss) {
            if (RunScene* scene = RunField::Scene()) scene->FollowBoss(*enemy);
        }
    }
}

// The group's extras. Shields, splits, ground bullets and the immortal shield are for mobs; every rank may blast.
void EnemyGroupController::SetupMember(EnemyController& enemy, bool /*isBoss*/) const {
    const EnemyGroupModel& data = *m_EnemyGroupData;
    if (enemy.m_ZombieData->m_EnemyRank == EnemyRank::Mob) {
        if (data.m_HasHPShield) {
            enemy.SetHPShield(shieldHP, data.m_HPShieldAbsorbtion);
            enemy.m_DmgShootShieldBoost = data.m_DmgShootShieldBoost;
            enemy.m_DmgMeleeShieldBoost = data.m_DmgMeleeShieldBoost;
            enemy.m_SpeedShieldBoost = data.m_SpeedShieldBoost;
        } else if (InDailyChallengeWith(DailyChallengeDisadvantage::Shielded)) {
            // The daily shield gives no absorption and no boosts. The boosts are zeroed because a
            // reused enemy could still hold those of another group.
            enemy.SetHPShield(shieldHP, 0);
            enemy.m_DmgShootShieldBoost = enemy.m_DmgMeleeShieldBoost = enemy.m_SpeedShieldBoost = 0;
        }
        // Copied even when the record leaves them unset, which clears what an earlier group gave
        // this enemy.
        enemy.m_MitosisCount = data.m_MitosisCount;
        enemy.m_MitosisHPScale = data.m_MitosisHPScale;
        enemy.m_MitosisDmgShootScale = data.m_MitosisDmgShootScale;
        enemy.m_MitosisDmgMeleeScale = data.m_MitosisDmgMeleeScale;
        enemy.m_MitosisSpeedScale = data.m_MitosisSpeedScale;
        enemy.m_GroundBulletCount = data.m_GroundBulletCount;
        enemy.m_HaveImmortalShield = data.m_HaveImmortalShield;
        enemy.m_DelayImmortalShield = data.m_ImmortalShieldDelay;
        enemy.m_ImmortalShieldDuration = data.m_ImmortalShieldDuration;
        enemy.m_ImmortalShieldCD = data.m_ImmortalShieldCD;
    }

    const bool dailyChallenge = ModeRows::Current().dailyModifiers;
    // The blast on death has three sources, tried in order: the group's own, then the kind's
    // default, then the daily challenge's. In a mode with daily modifiers the kind's default is
    // not used, even when the day's disadvantage is a different one.
    if (data.m_DmgEffectOnDeath.m_Type != DamEffect::None) {
        enemy.m_IsAOEOnDeath = true;
        enemy.m_AOEOnDeath = data.m_DmgEffectOnDeath;
    } else if (!dailyChallenge) {
        const ZombieModel& kind = *enemy.m_ZombieData;
        if (kind.m_DefaultAOEOnDeath && kind.m_AOEOnDeath.m_Type != DamEffect::None) {
            enemy.m_IsAOEOnDeath = true;
            enemy.m_AOEOnDeath = kind.m_AOEOnDeath;
        }
    } else if (InDailyChallengeWith(DailyChallengeDisadvantage::ExplosiveDeath)) {
        enemy.m_IsAOEOnDeath = true;
        enemy.m_AOEOnDeath.m_Type = DamEffect::Fire;
        enemy.m_AOEOnDeath.m_EffectValue = GameConfigManager::getInstance().CF_DAILY_CHALLENGE_ENEMY_EXPLODE;
    }
}

void EnemyGroupController::OnEnemyDie(EnemyController& enemy) {
    // The center reports enemies of other groups too, so the id picks out this group's. An enemy
    // marked as not from a group is left out even if it carries the id.
    if (enemy.m_NotFromGroup || enemy.m_GroupID != GetNode().InstanceId()) return;
    m_OnEnemyDie(enemy);
}

void EnemyGroupController::ShowInfo() {
    if (m_UIInfo) m_UIInfo->SetActive(true);
}

void EnemyGroupController::HideInfo() {
    if (m_UIInfo) m_UIInfo->SetActive(false);
}

void EnemyGroupController::ShowUIInfo() {
    if (m_Editor) m_Editor->SetActive(true);
}

void EnemyGroupController::HideUIInfo() {
    if (m_Editor) m_Editor->SetActive(false);
}

void EnemyGroupController::RemoveDisplay() {
    ShowInfo();
    if (m_Editor) m_Editor->DestroyChildren();
}

void EnemyGroupController::OnCreate() {
    // A group is level data until its subwave sends it.
    SetActive(false);
    HideUIInfo();
}

// Once, before the first member can die.
void EnemyGroupController::Subscribe() {
    // A group can be started more than once, as for dual bosses; a second set of observers would
    // report each death twice.
    if (m_Subscribed) return;
    m_Subscribed = true;
    EnemyObserverCenter& center = EnemyObserverCenter::DefaultCenter();
    for (const char* name : {NotificationKey::OnEnemyDie, NotificationKey::OnEnemyExpired}) {
        center.AddObserver(name, *this, [this](EnemyController& enemy) { OnEnemyDie(enemy); });
    }
}

// The observers hold a bare pointer to this group, so they must be gone before it is.
void EnemyGroupController::OnDestroy() {
    EnemyObserverCenter& center = EnemyObserverCenter::DefaultCenter();
    for (const char* name : {NotificationKey::OnEnemyDie, NotificationKey::OnEnemyExpired}) {
        center.RemoveObserver(name, *this);
    }
}
