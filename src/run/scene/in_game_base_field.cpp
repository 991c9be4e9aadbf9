/*
 * Looks after what lies and moves on the field: drop pools, walls, box and trap rolls, bombs,
 * magnets, bullets, the boss bar and darkness. LoadPrefabs has to run before drops are spawned,
 * since it fills in their templates, and SetupMapBounds before NormalizePosDrop or RelocateEnemy
 * use the walls. Drops, traps and bullets are listed as they appear and may leave their list while
 * it is being worked through, so bulk actions walk a copy or a list already swapped out. The boss
 * bar and the darkness are worked out anew from the current state.
 */
#include <algorithm>
#include <numbers>

#include "analytics/run/run_analytics.h"
#include "combat/active/inflamed_boomerang.h"
#include "combat/active/shroom.h"
#include "combat/active/torch.h"
#include "combat/hero/hero_controller.h"
#include "combat/hud/blood_bar.h"
#include "combat/skills/active_projectile.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/loot/gacha_rate.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/modes/mode_row.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/traps/trap_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/hud/exp_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/hud/ui_boss_warning.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/movers/followers.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// The drop templates and how many of each the run keeps ready; the experience pool is big so that mass drops in a
// run create nothing.
struct DropPool {
    // A pointer to a member, so that one constant table serves any scene and LoadPrefabs can fill
    // the field it names.
    Prefab<> InGameBase::* prefab;
    const char* path;
    int count;
};
constexpr DropPool kDropPools[] = {
    {&InGameBase::m_PrefabHealthKitDrop, "Prefabs/Gameplay/DropItem/ItemDrop_HealthKit", 5},
    {&InGameBase::m_PrefabEXP, "Prefabs/Gameplay/DropItem/ItemDrop_EXP", 2500},
    {&InGameBase::m_PrefabLootBox, "Prefabs/Gameplay/DropItem/Box", 100},
    {&InGameBase::m_PrefabGold, "Prefabs/Gameplay/DropItem/ItemDrop_Gold", 10},
    {&InGameBase::m_PrefabMagnet, "Prefabs/Gameplay/DropItem/ItemDrop_Magnet", 10},
    {&InGameBase::m_PrefabGoldMagnet, "Prefabs/Gameplay/DropItem/ItemDrop_GoldMagnet", 10},
    {&InGameBase::m_PrefabBomb, "Prefabs/Gameplay/DropItem/ItemDrop_Bomb", 10},
    {&InGameBase::m_PrefabPerkChest, "Prefabs/Gameplay/DropItem/ItemDrop_PerkChest", 5},
    {&InGameBase::m_PrefabGoldChest, "Prefabs/Gameplay/DropItem/ItemDrop_GoldChest", 5},
    {&InGameBase::m_PrefabEventToken, "Prefabs/Gameplay/DropItem/ItemDrop_EventToken", 10},
    {&InGameBase::m_PrefabRuby, "Prefabs/Gameplay/DropItem/ItemDrop_Ruby", 10},
    {&InGameBase::m_PrefabItemReward, "Prefabs/Gameplay/DropItem/ItemDrop", 10},
};

// How far inside the wall a drop that fell beyond it is put back.
constexpr float kWallMargin = 0.1f;

// Bombs and clearing work on a copy, since the dying leave the live list as they go.
std::vector<Ref<EnemyController>> LiveEnemies(const std::vector<Ref<EnemyController>>& enemies) {
    std::vector<Ref<EnemyController>> live;
    for (const Ref<EnemyController>& enemy : enemies) {
        if (enemy && enemy->IsActive()) live.push_back(enemy);
    }
    return live;
}

}  // namespace

// The perk popups are made here, hidden, so that the first level-up finds them ready.
void InGameBase::LoadPrefabs() {
    for (const DropPool& pool : kDropPools) {
        Prefab<>& prefab = this->*pool.prefab;
        // A template that is already set is kept. If the path finds nothing, the field stays
        // empty, no pool is made, and SpawnDrop later returns null for it.
        if (!prefab) prefab = Prefab<>::Find(pool.path);
        if (prefab) GamePrefabManager::CreateRecyleBin(prefab, pool.count);
    }
    PopupPerkLevelUp::getInstance().JustHideObject();
    PopupPerkStart::getInstance().JustHideObject();
    PopupPerkInstant::getInstance().JustHideObject();
    PopupLuckyWheel::getInstance().JustHideObject();
}

MapControllerGenerate* InGameBase::GetMapController() const {
    // Null before there is a mission controller or a map; most callers then act as if the field
    // had no walls.
    return m_MissionController ? m_MissionController->m_MapController.Get() : nullptr;
}

bool InGameBase::IsAtLastRound() const {
    return m_MissionController && m_MissionController->IsAtLastRound();
}

void InGameBase::SetupMapBounds() {
    const MapControllerGenerate* map = GetMapController();
    // An endless map has no walls to read. An axis without a limit, or a wall that is missing,
    // keeps the position it had before.
    if (!map || map->m_MapExpandType == MapExpandType::Infinity) return;
    if (map->m_LimitX) {
        if (map->m_WallLeft) wallLeftPos = map->m_WallLeft->Position();
        if (map->m_WallRight) wallRightPos = map->m_WallRight->Position();
    }
    if (map->m_LimitY) {
        if (map->m_WallBottom) wallBotPos = map->m_WallBottom->Position();
        if (map->m_WallTop) wallTopPos = map->m_WallTop->Position();
    }
}

Vec2 InGameBase::NormalizePosDrop(Vec2 position) const {
    const MapControllerGenerate* map = GetMapController();
    if (!map || map->m_MapExpandType == MapExpandType::Infinity) return position;
    if (map->m_LimitX) {
        // With the left wall at -5, a drop at -7 is moved to -4.9, while one at exactly -5 stays
        // where it is. Each axis is corrected only if the map limits it.
        if (position.x < wallLeftPos.x) position.x = wallLeftPos.x + kWallMargin;
        if (position.x > wallRightPos.x) position.x = wallRightPos.x - kWallMargin;
    }
    if (map->m_LimitY) {
        if (position.y < wallBotPos.y) position.y = wallBotPos.y + kWallMargin;
        if (position.y > wallTopPos.y) position.y = wallTopPos.y - kWallMargin;
    }
    return position;
}

BoxItem InGameBase::GetBoxItem(const std::vector<GachaRate<BoxItem>>& weights, BoxItem defaultItem) const {
    const float draw = Random::Range(1.0f, 101.0f);
    for (const GachaRate<BoxItem>& row : weights) {
        // The first row whose rate reaches the draw wins, so rates work as running totals in
        // rising order: with 30 and 100, a draw of 25 takes the first row and 60 the second. A
        // draw above the last rate, such as 100.5, falls through to the possible items.
        if (row.rate >= draw && !row.rewards.empty()) return Random::Pick(row.rewards);
    }
    const std::vector<BoxItem>& possible = GameDataManager::getInstance().m_ListPossibleItems;
    // The caller's default counts only when the run has no possible items either.
    return possible.empty() ? defaultItem : Random::Pick(possible);
}

TrapType InGameBase::GetTrapItem(const std::vector<GachaRate<TrapType>>& weights) {
    if (weights.empty()) return TrapType::None;
    const float draw = Random::Value();
    TrapType picked = TrapType::None;
    for (const GachaRate<TrapType>& row : weights) {
        // Unlike GetBoxItem, this goes on to the end, so the last row that reaches the draw wins.
        // With rates of 0.5 and then 0.2, a draw of 0.1 takes the second row, 0.3 the first, and
        // 0.7 gives no trap.
        if (row.rate >= draw && !row.rewards.empty()) picked = Random::Pick(row.rewards);
    }
    return picked;
}

Prefab<> InGameBase::GetTrapPrefab(TrapType type) {
    const GamePrefabManager& prefabs = GamePrefabManager::getInstance();
    switch (type) {
        case TrapType::None:
            return {};
        case TrapType::HypnoShroom:
            return prefabs.m_HypnoShroom;
        case TrapType::BlackHoleTrap:
            return prefabs.m_BlackHoleTrap;
        case TrapType::SpikeTrap:
            return prefabs.m_SpikeTrap;
        case TrapType::ThornvineTrap:
            return prefabs.m_ThornvineTrap;
        case TrapType::ScarecrowTrap:
            return prefabs.m_ScarecrowTrap;
        case TrapType::HandcuffTrap:
            return prefabs.m_HandcuffTrap;
    }
    return {};
}

void InGameBase::SpawnTraps(Vec2 position, int id, int groupID, Action<TrapController&> onTrapRemoved) {
    const Prefab<> prefab = GetTrapPrefab(GetTrapItem(GameDataManager::getInstance().m_ListTrapTypeChance));
    // The roll may come out as no trap at all; then nothing is placed and onTrapRemoved is not
    // called.
    if (!prefab) return;
    const Ref<Node> node = prefab.Spawn(position, 0, &InGameManager::GetLootBoxesParent());
    const Ref<TrapController> trap = node ? node->Get<TrapController>() : Ref<TrapController>();
    if (!trap) return;
    trap->m_TrapID = id;
    trap->m_GroupID = groupID;
    // A trap from the pool may still hold the callbacks of its last use, which would report its
    // end to the wrong owner.
    trap->ClearCallback();
    if (onTrapRemoved) trap->OnTrapEnd.Add(this, std::move(onTrapRemoved));
    trap->OnTrapEnd.Add(this, &InGameBase::OnTrapRemoved);
    // Listed before it is switched on, so that a trap that ends at once is still found and taken
    // out by OnTrapRemoved.
    m_ListTraps.emplace_back(trap);
    trap->ActiveTrap();
}

void InGameBase::OnTrapRemoved(TrapController& trap) {
    std::erase(m_ListTraps, Ref<TrapController>(trap));
}

bool InGameBase::CheckAllowRelocate() const {
    const MapControllerGenerate* map = GetMapController();
    // Square maps do not move enemies; a missing map counts as endless and allows it, as in
    // RelocateEnemy.
    return !map || map->m_MapExpandType != MapExpandType::Square;
}

Vec2 InGameBase::RelocateEnemy(const EnemyController& enemy) const {
    const MapControllerGenerate* map = GetMapController();
    const MapExpandType type = map ? map->m_MapExpandType : MapExpandType::Infinity;
    // The distance grows with the camera's scale: a spawn radius of 10 at a scale of 1.2 becomes
    // 12.
    const float radius = enemy.m_ZombieData->m_SpawnRadius * GameDataManager::getInstance().m_CameraRatioScale;
    const Vec2 hero = m_Hero ? m_Hero->Position() : Vec2{0, 0};
    const auto onCircle = [radius](Vec2 centre) {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        return centre + radius * Vec2{std::cos(angle), std::sin(angle)};
    };
    switch (type) {
        case MapExpandType::Infinity:
            return onCircle(hero);
        case MapExpandType::Square:
            // CheckAllowRelocate already says no for square maps; a caller that does not ask it
            // gets the origin.
            return {0, 0};
        case MapExpandType::OnlyVertical:
            break;
    }
    // From here on there is a map, since a missing one was handled as endless. The circle is
    // centred between the walls at the hero's height: walls at x -4 and 6 give a centre at x 1,
    // and the enemy may land beyond either wall.
    if (enemy.m_ZombieData->m_SpawnOutsideBound) return onCircle({(wallLeftPos.x + wallRightPos.x) / 2, hero.y});
    const bool above = Random::Range(0, 2) == 0;
    float x = Random::Range(wallLeftPos.x, wallRightPos.x);
    // Walls that stand at one place leave no x strictly between them, and then any will do.
    while (map->m_LimitX && wallLeftPos.x < wallRightPos.x && !(x > wallLeftPos.x && x < wallRightPos.x)) {
        x = Random::Range(wallLeftPos.x, wallRightPos.x);
    }
    // The enemy comes in exactly one radius above or below the hero: with the hero at y 20 and a
    // radius of 12, at 32 or 8.
    return {x, above ? hero.y + radius : hero.y - radius};
}

void InGameBase::ForceKillAllZombies() {
    for (const Ref<EnemyController>& enemy : LiveEnemies(m_ListEnemies)) {
        // Rank and resistance to bombs do not matter here, so bosses die too. The state is read
        // inside the loop because an earlier death may have switched this enemy off.
        if (enemy->IsEnabled()) enemy->DoDie(1000, DamType::Bullet, true);
    }
}

void InGameBase::ForceKillAllMob() {
    for (const Ref<EnemyController>& enemy : LiveEnemies(m_ListEnemies)) {
        // Elites die as well as mobs; bosses and enemies that bombs cannot hurt are spared.
        // IS_ALIVE is checked at each turn, since one death may cause another.
        if (enemy->m_ZombieData->m_CanBeDamagedByBomb && enemy->IS_ALIVE &&
            enemy->m_ZombieData->m_EnemyRank != EnemyRank::Boss) {
            enemy->DoDie(10000, DamType::Bullet, true);
        }
    }
}

void InGameBase::UseBomb() {
    // Using the bomb also drops a delayed UseBomb still waiting, so it does not go off a second
    // time. The magnet and collecting methods do the same with their own names.
    CancelInvoke("UseBomb");
    BombField(true);
}

void InGameBase::UseBombWhenRevive() {
    // The bomb that comes with a revive leaves bosses unhurt.
    BombField(false);
}

// Mobs in view die at once, those out of view are spared; elites, and bosses when `bossesToo`, lose a tenth of their
// most hit points, all under one hit identity.
void InGameBase::BombField(bool bossesToo) {
    DoFlashScreen(0.1f);
    DamModel blast;
    blast.m_InstanceID = InGameManager::getInstance().GenDamInstanceID();
    blast.m_DamType = DamType::Bullet;
    blast.m_BonusDmgMob = blast.m_BonusDmgElite = blast.m_BonusDmgBoss = 1;
    for (const Ref<EnemyController>& enemy : LiveEnemies(m_ListEnemies)) {
        const ZombieModel& data = *enemy->m_ZombieData;
        if (!data.m_CanBeDamagedByBomb || !enemy->IS_ALIVE) continue;
        if (data.m_EnemyRank == EnemyRank::Mob) {
            if (InGameManager::CheckPointInsideCamera(enemy->Position())) enemy->DoDie(10000, DamType::Bullet, true);
        } else if (data.m_EnemyRank == EnemyRank::Elite || bossesToo) {
            // Each enemy gets its own copy, since the damage depends on its hit points: an elite
            // with a most of 5000 is hit for 500. The shared identity comes along with the copy.
            DamModel hit = blast;
            hit.m_Dam = data.m_HP / 10;
            enemy->DoHitted(hit);
        }
    }
}

void InGameBase::DoFlashScreen(float time) {
    if (!mainGameUI || !mainGameUI->m_FlashScreen) return;
    UiImage& flash = *mainGameUI->m_FlashScreen;
    // A flash still running is stopped first, or two sequences would pull at the same opacity.
    Tweens::Kill(flash);
    // With a hold of 0.1 the whole flash takes 0.1 + 0.1 + 0.1 = 0.3 seconds.
    Tweens::Sequence(flash)
        .Append(Tweens::Fade(flash, 1, 0.1f))
        .AppendInterval(time)
        .Append(Tweens::Fade(flash, 0, 0.1f));
}

void InGameBase::PullDrops(std::initializer_list<ItemDropType> kinds) {
    if (!m_Hero) return;
    // A copy, because a drop being collected may leave the list during the loop.
    const std::vector<Ref<ItemDropController>> drops = m_ListItemDrops;
    for (const Ref<ItemDropController>& drop : drops) {
        if (drop && std::ranges::find(kinds, drop->m_ItemDropType) != kinds.end()) drop->DoStartCollected();
    }
    m_Hero->DoMagnetFX();
}

void InGameBase::UseMagnet() {
    CancelInvoke("UseMagnet");
    SoundConfig::getInstance().PlaySoundMagnet();
    PullDrops({ItemDropType::Exp});
}

void InGameBase::UseGoldMagnet() {
    CancelInvoke("UseGoldMagnet");
    SoundConfig::getInstance().PlaySoundMagnet();
    // The gold magnet draws in experience as well; GetAllGold takes gold alone and plays no magnet
    // sound here.
    PullDrops({ItemDropType::Exp, ItemDropType::Gold});
}

void InGameBase::GetAllGold() {
    CancelInvoke("GetAllGold");
    PullDrops({ItemDropType::Gold});
}

void InGameBase::GetAllEventToken() {
    CancelInvoke("GetAllEventToken");
    PullDrops({ItemDropType::SeasonEventToken});
}

void InGameBase::ClearAllMapItems() {
    // The list is swapped out before the drops are told, so one that leaves it during the loop
    // cannot disturb the walk.
    for (const Ref<ItemDropController>& drop : std::exchange(m_ListItemDrops, {})) {
        if (drop) drop->DoAnimCollected();
    }
}

void InGameBase::ForceDisableAllPoison() {
    // Smoke is found by searching the scene, as there is no list of it to walk here.
    for (const Ref<E_PoisonousSmoke>& smoke : FindAllOfType<E_PoisonousSmoke>()) {
        if (smoke && smoke->IsActive()) smoke->EndPoison();
    }
}

// On a copy, since each trap leaves the list as it ends.
void InGameBase::ForceDisableAllTrap() {
    for (const Ref<TrapController>& trap : std::vector(m_ListTraps)) {
        if (trap && trap->IsActive()) trap->EndTrap();
    }
}

// The demon scythe's scarecrows are among the projectiles.
void InGameBase::StopHeroSkill() {
    try {
        // The skills are stopped before their leftovers are ended, so that they do not send out
        // new ones in between.
        if (m_Hero && m_Hero->m_SkillsController) m_Hero->m_SkillsController->DeactiveSkill();
        for (const Ref<ActiveProjectile>& projectile : FindAllOfType<ActiveProjectile>()) {
            if (projectile) projectile->End();
        }
        for (const Ref<TorchOBJ>& torch : FindAllOfType<TorchOBJ>()) {
            if (torch && torch->IS_ACTIVE) torch->End();
        }
        for (const Ref<InflamedBase>& whirl : FindAllOfType<InflamedBase>()) {
            if (whirl) whirl->End();
        }
        // Ended where they stand, without a blast.
        for (const Ref<Shroom>& shroom : FindAllOfType<Shroom>()) {
            if (shroom && shroom->IS_ACTIVE) shroom->End();
        }
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so the caller's own steps still run; effects
        // not yet reached at that moment are left as they are.
        TKGameLog::LogException(error);
    }
}

void InGameBase::OnEnemyBulletSpawned(E_BulletController& bullet) {
    m_ListEnemyBullet.emplace_back(bullet);
}

void InGameBase::OnEnemyBulletEnd(E_BulletController& bullet) {
    std::erase(m_ListEnemyBullet, Ref<E_BulletController>(bullet));
}

void InGameBase::ClearEnemyBullets() {
    // Destroying a bullet may call OnEnemyBulletEnd, which then erases from the emptied list and
    // not from the one being walked.
    for (const Ref<E_BulletController>& bullet : std::exchange(m_ListEnemyBullet, {})) {
        if (bullet && bullet->IS_ALIVE) bullet->ForceDestroy();
    }
}

void InGameBase::AddBoss(EnemyController& boss) {
    // A boss entered twice would count twice in the shared health share, so a known one only
    // refreshes the bar.
    if (std::ranges::find(m_Bosses, Ref<EnemyController>(boss)) == m_Bosses.end()) m_Bosses.emplace_back(boss);
    UpdateBossBar();
}

void InGameBase::OnBossHPUpdated(EnemyController&) {
    UpdateBossBar();
}

void InGameBase::FollowBoss(EnemyController& boss) {
    AddBoss(boss);
    // From here on every change of this boss's hit points redraws the shared bar.
    boss.m_OnHPUpdated.Set(this, [this](EnemyController& hurt) { OnBossHPUpdated(hurt); });
}

void InGameBase::ShowWaveWarning() {
    if (m_UIBossWarning) m_UIBossWarning->ShowWarning();
}

void InGameBase::ShowBossWarning() {
    if (m_UIBossWarning) m_UIBossWarning->ShowWarningBoss();
}

void InGameBase::HideWarning() {
    if (m_UIBossWarning) m_UIBossWarning->HideWarning();
}

void InGameBase::CancelMinuteReport() {
    if (const Ref<RunMinuteReport> report = GetNode().Get<RunMinuteReport>()) report->CancelTrackMinute();
}

float InGameBase::GetBossesHPRatio() const {
    float current = 0;
    float most = 0;
    for (const Ref<EnemyController>& boss : m_Bosses) {
        if (!boss) continue;
        current += boss->m_HP;
        most += boss->m_ZombieData->m_HP;
    }
    // All bosses share one bar: 300 of 1000 and 500 of 1000 give 800 / 2000 = 0.4. A boss that no
    // longer exists drops out of both sums, and with none left the share is 0.
    return most > 0 ? current / most : 0;
}

void InGameBase::UpdateBossBar() {
    if (mainGameUI && mainGameUI->m_BossBloodBar) mainGameUI->m_BossBloodBar->SetValue(GetBossesHPRatio(), true);
}

void InGameBase::ShowBossesHPBar() {
    if (!mainGameUI) return;
    if (mainGameUI->m_BossBloodBar) mainGameUI->m_BossBloodBar->SetActive(true);
    // The boss bar takes the place of the experience bar; ClearBoss swaps them back.
    if (mainGameUI->m_PrgEXP) mainGameUI->m_PrgEXP->SetActive(false);
}

void InGameBase::ClearBoss() {
    // The list is cleared before the check for the screen, so bosses are forgotten even when there
    // is no bar to hide.
    m_Bosses.clear();
    if (!mainGameUI) return;
    if (mainGameUI->m_BossBloodBar) mainGameUI->m_BossBloodBar->SetActive(false);
    if (mainGameUI->m_PrgEXP) mainGameUI->m_PrgEXP->SetActive(true);
}

void InGameBase::OnBossIntroFinish() {
    // Resumed first, because the delays below count game time and would not run in a paused game.
    InGameManager::ResumeGame(0);
    Invoke("ShowControlsAfterBossIntro", 1, [this] {
        ShowUIInGame();
        // The hero may attack a quarter of a second after the controls return, 1.25 seconds after
        // the intro in all. The wait is nested so that it starts only when the controls are there.
        Invoke("AttackAfterBossIntro", 0.25f, [this] {
            if (m_Hero && m_Hero->m_ZombieTargetAttack) m_Hero->m_ZombieTargetAttack->CAN_ATTACK = true;
        });
    });
}

void InGameBase::SetBlackout() {
    const GameDataManager& run = GameDataManager::getInstance();
    // Any one of the three causes makes the field dark. The daily disadvantage counts only in
    // modes that use daily modifiers, so a value left from another mode has no effect.
    const bool dark = (ModeRows::Current().dailyModifiers &&
                       run.m_DailyChallengeDisadvantage == DailyChallengeDisadvantage::Blackout) ||
                      (m_CurMission && m_CurMission->m_IsBlackout) || IS_SCARECROW_POISON;
    dark ? DoBlackoutOn() : DoBlackoutOff();
}

void InGameBase::DoBlackoutOn() {
    if (!m_CameraController || !m_BlackoutEffect) return;
    if (m_Hero) {
        m_BlackoutEffect->m_TargetTransform = m_Hero->GetNode();
        // Besides following the hero, the effect is put on it at once, so that it does not appear
        // at its old place first.
        m_BlackoutEffect->GetNode().SetPosition(m_Hero->GetNode().Position());
    }
    m_BlackoutEffect->SetActive(true);
}

void InGameBase::DoBlackoutOff() {
    if (m_BlackoutEffect) m_BlackoutEffect->SetActive(false);
}

void InGameBase::DoScarecrowPoisonOn(bool force) {
    // A repeated poisoning changes nothing unless forced, which switches the darkness on again
    // even when the flag is already set.
    if (!force && IS_SCARECROW_POISON) return;
    IS_SCARECROW_POISON = true;
    DoBlackoutOn();
}

void InGameBase::DoScarecrowPoisonOff(bool force) {
    if (!force && !IS_SCARECROW_POISON) return;
    // Lowered before SetBlackout, which reads it. SetBlackout is used instead of DoBlackoutOff
    // because the mission or the daily challenge may still call for darkness.
    IS_SCARECROW_POISON = false;
    SetBlackout();
}
