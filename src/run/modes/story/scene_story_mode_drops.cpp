// What falls on the ground in a story-family run: by the dead enemy's rank and the mode, from broken loot boxes and
// removed fences, at the start of a run, and again when a saved run resumes.

#include "data/config/game_config_manager.h"
#include "data/levels/enemy_zone_model.h"
#include "data/modes/mode_row.h"
#include "data/rewards/drop_item_data.h"
#include "data/season_event/season_event_utils.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/hazards/e_loot_box.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

// Pieces of gold that a gold-marked elite or boss scatters in a gold rush. Each piece is its own
// pickup with its own random place, so this sets both the number of spawns and the total gold
// paid.
constexpr int kScatteredGold = 15;
constexpr float kStartGemRadius = 3;
constexpr float kTokenRadius = 2;
constexpr float kGoldChestRise = 2;

GameDataManager& RunData() {
    return GameDataManager::getInstance();
}

// Every drop here is a single pickup. The value stays 0 for items that carry no amount, while
// gold, gems and tokens pass theirs in.
DropItemData Drop(RewardType type, float value = 0) {
    return {.type = type, .count = 1, .value = value};
}

// Tokens need both an event mode and the standard play type. DropOnEnemyDie asks this for elites
// and for bosses, so the two always follow the same rule.
bool IsEventStandard() {
    return ModeRows::Current().seasonEvent && RunData().m_GameplayType == PlayType::Standard;
}

}  // namespace

// The random offset is added before NormalizePosDrop, so the point that gets adjusted is the
// scattered one and not the centre.
Vec2 SceneStoryMode::Scattered(Vec2 position, float radius) const {
    return NormalizePosDrop(position + Random::InsideUnitCircle() * radius);
}

EXPItem SceneStoryMode::GetEXPDropType(const std::vector<GachaRate<EXPItem>>& table) {
    return PickEXPDrop(table, Random::Range(1.f, 101.f));
}

// Rising rates act as cumulative percentages, and the top of the roll's range is left empty below 101.
EXPItem SceneStoryMode::PickEXPDrop(const std::vector<GachaRate<EXPItem>>& table, float roll) {
    // The first match wins, so the rates must rise. With rates 60 and 90, a roll of 45 takes the
    // first entry, 75 takes the second and 95 takes none. An entry without gems is passed over,
    // and its share of the rolls goes to the next entry that has some.
    for (const GachaRate<EXPItem>& entry : table) {
        if (entry.rate >= roll && !entry.rewards.empty()) return Random::Pick(entry.rewards);
    }
    return EXPItem::None;
}

void SceneStoryMode::OnEnemyDie(EnemyController& enemy) {
    InGameBase::OnEnemyDie(enemy);
    ++m_KilledEnemies;
    ShowKills();
    // Enemies outside a spawn group still count as kills, because the counter has already moved,
    // but they leave nothing behind.
    if (enemy.m_NotFromGroup) return;
    try {
        DropOnEnemyDie(enemy);
    } catch (const std::exception& error) {
        // The kill has been counted; a drop that fails is only a drop lost.
        Log::Warning("A drop of {} was lost: {}", enemy.GetNode().Name(), error.what());
    }
}

// Chooses the drops by rank: a mob leaves one thing at most, an elite leaves a chest with gold or
// tokens where the mode has them, and everything else takes the boss path. An exception from any
// spawn ends the rest of this enemy's drops; OnEnemyDie catches it.
void SceneStoryMode::DropOnEnemyDie(EnemyController& enemy) {
    const ModeRow& mode = ModeRows::Current();
    // Without a mission controller the round counts as not the last, so a boss then leaves its
    // pickups and chest.
    const bool last = m_MissionController && m_MissionController->IsAtLastRound();
    const bool goldMarked = mode.goldRush && enemy.m_ZombieData->m_DropGold;
    const Vec2 at = enemy.Position();
    const EnemyRank rank = enemy.m_ZombieData->m_EnemyRank;

    if (rank == EnemyRank::Mob) {
        // Gold replaces the gem here: a marked mob in a gold rush gives no experience.
        if (goldMarked) return DropGoldImmediately(GoldDropType::Gold, at);
        return DoDropEXPEnemyDie(enemy);
    }
    // An elite that stands in for the boss of a wave skips this branch and drops as a boss does.
    // Its rank is still Elite, so its chest takes an elite number and its tokens come from the
    // miniboss range.
    if (rank == EnemyRank::Elite && !enemy.IS_BOSS_WAVE) {
        if (goldMarked) {
            for (int i = 0; i < kScatteredGold; ++i)
                DropGoldImmediately(GoldDropType::Gold2, Scattered(at, Random::Range(1, 3)));
        }
        if (IsEventStandard()) DoDropSeasonTokenOnBossDie(enemy);
        return DoDropChestEliteBossDie(enemy);
    }
    // Magnet, meat and chest fall only while more rounds follow; the boss of the last round leaves
    // none of them.
    if (!last) {
        DropItemOnBossKilled(enemy, mode.goldRush ? ItemDropType::GoldMagnet : ItemDropType::Magnet);
        DropItemOnBossKilled(enemy, ItemDropType::Meat);
        DoDropChestEliteBossDie(enemy);
    }
    if (goldMarked) {
        for (int i = 0; i < kScatteredGold; ++i)
            DropGoldImmediately(GoldDropType::Gold3, Scattered(at, Random::Range(1, 3)));
    }
    // Must come after the loop above, so that the last boss's own gold has been spawned before the
    // gold is gathered. The tokens below keep the same order.
    if (mode.goldRush && last) GetAllGold();
    if (IsEventStandard()) {
        DoDropSeasonTokenOnBossDie(enemy);
        if (last) GetAllEventToken();
    }
}

void SceneStoryMode::DoDropEXPEnemyDie(const EnemyController& enemy) {
    const EnemyZoneModel* zone = CurrentZone();
    // No zone or an empty gem table means no experience from this kill, as does a roll that gives
    // None.
    if (!zone || zone->m_EXPDropChance.empty()) return;
    const EXPItem gem = GetEXPDropType(zone->m_EXPDropChance);
    if (gem == EXPItem::None) return;
    SpawnEXPDrop(gem, Drop(RewardType::exp, RunData().GetEXPValue(gem)), NormalizePosDrop(enemy.Position()), 1);
}

void SceneStoryMode::DoDropChestEliteBossDie(const EnemyController& enemy) {
    GameDataManager& run = RunData();
    const bool boss = enemy.m_ZombieData->m_EnemyRank == EnemyRank::Boss;
    // Bosses and elites are numbered separately, and the counter goes up before it is read, so the
    // first chest of each kind is number 1. The counts live in the run data, and a number is used
    // up even if the spawn then fails.
    const int number = boss ? ++run.m_BossChestDropped : ++run.m_EliteChestDropped;
    DropItemData chest = Drop(RewardType::perk_chest);
    chest.isFromBoss = boss ? 1 : 0;
    chest.chest_number = number;
    SpawnItemDrop(chest, &enemy, NormalizePosDrop(enemy.Position()), 1);
}

void SceneStoryMode::DoDropSeasonTokenOnBossDie(const EnemyController& enemy) {
    const GameConfigManager& config = GameConfigManager::getInstance();
    int low = 0, high = 0;
    switch (enemy.m_ZombieData->m_EnemyRank) {
        case EnemyRank::Boss:
            low = config.CF_MIN_EVENT_TOKEN_BOSS, high = config.CF_MAX_EVENT_TOKEN_BOSS;
            break;
        case EnemyRank::Elite:
            low = config.CF_MIN_EVENT_TOKEN_MINIBOSS, high = config.CF_MAX_EVENT_TOKEN_MINIBOSS;
            break;
        case EnemyRank::Mob:
            return;
    }
    int tokens = Random::Range(low, high + 1);
    // A range that reaches down to 0 can leave a kill without tokens.
    if (tokens < 1) return;
    // Doubles the rolled number, not the value of a token: a roll of 3 becomes six pickups worth 1
    // each, scattered within two units of the enemy.
    if (SeasonEventUtils::IsBoughtX2SeasonEventToken()) tokens *= 2;
    for (int i = 0; i < tokens; ++i) {
        SpawnItemDrop(Drop(RewardType::season_event_token, 1), Scattered(enemy.Position(), kTokenRadius), 1);
    }
}

// Turns the item kind into the reward type that SpawnItemDrop takes. Each call draws its own
// offset of up to one unit, which keeps the magnet and the meat of one boss apart.
void SceneStoryMode::DropItemOnBossKilled(const EnemyController& enemy, ItemDropType item) {
    RewardType type = RewardType::gold;
    switch (item) {
        case ItemDropType::Meat:
            type = RewardType::health_kit;
            break;
        case ItemDropType::Magnet:
            type = RewardType::magnet;
            break;
        case ItemDropType::Bomb:
            type = RewardType::bomb;
            break;
        case ItemDropType::GoldMagnet:
            type = RewardType::gold_magnet;
            break;
        case ItemDropType::SeasonEventToken:
            type = RewardType::season_event_token;
            break;
        default:
            break;
    }
    // Falls by the boss's place, whether or not its body is still about.
    SpawnItemDrop(Drop(type), NormalizePosDrop(enemy.Position()) + Random::InsideUnitCircle(), 1);
}

void SceneStoryMode::DropGoldImmediately(GoldDropType type, Vec2 position) {
    if (type == GoldDropType::None) return;
    SpawnGoldDrop(type, Drop(RewardType::gold, RunData().GetGoldValue(type)), NormalizePosDrop(position), 1);
}

void SceneStoryMode::DropEXPImmediately(EXPItem type, Vec2 position) {
    if (type == EXPItem::None) return;
    SpawnEXPDrop(type, Drop(RewardType::exp, RunData().GetEXPValue(type)), NormalizePosDrop(position), 1);
}

// Spawns a drop from its item kind, as RestoreSavedDrops needs. Each case either sets the reward
// type or returns, so the optional is always filled when it is read at the end. Experience has no
// case here, because gems go through DropEXPImmediately.
void SceneStoryMode::DropItemImmediately(ItemDropType type, Vec2 position, GoldDropType goldType) {
    std::optional<RewardType> item;
    switch (type) {
        case ItemDropType::Gold:
            // Gold keeps its size through goldType. In a mode that does not collect gold the drop
            // becomes a health kit, so the place is not left empty.
            if (ModeRows::Current().collectsGold) return DropGoldImmediately(goldType, position);
            item = RewardType::health_kit;
            break;
        case ItemDropType::Meat:
            item = RewardType::health_kit;
            break;
        case ItemDropType::Magnet:
            item = RewardType::magnet;
            break;
        case ItemDropType::Bomb:
            item = RewardType::bomb;
            break;
        case ItemDropType::Chest:
            item = RewardType::perk_chest;
            break;
        case ItemDropType::GoldChest:
            item = RewardType::gold_chest;
            break;
        case ItemDropType::GoldMagnet:
            item = RewardType::gold_magnet;
            break;
        case ItemDropType::SeasonEventToken:
            item = RewardType::season_event_token;
            break;
        default:
            return;
    }
    // A token is worth one, as it was when it first fell; the other items carry no value.
    SpawnItemDrop(Drop(*item, *item == RewardType::season_event_token ? 1.f : 0.f), position, 1);
}

void SceneStoryMode::RestoreSavedDrops() {
    const MapControllerGenerate* map = GetMapController();
    // Saved positions are moved only on maps that are not square; on a square map, or without a
    // map controller, they are used as they were saved.
    const bool shift = map && map->m_MapExpandType != MapExpandType::Square;
    for (const ItemDropCache& drop : RunData().m_DropCache) {
        const Vec2 at = shift ? ShiftedBySavedTile(drop.savedPos) : drop.savedPos;
        if (drop.m_ItemDropType == ItemDropType::Exp) {
            DropEXPImmediately(drop.m_EXPType, at);
        } else {
            DropItemImmediately(drop.m_ItemDropType, at, drop.m_GoldType);
        }
    }
}

void SceneStoryMode::OnBoxDestroyed(E_LootBox* lootBox) {
    if (lootBox) DropBoxContent(lootBox->Position());
}

void SceneStoryMode::OnFenceRemoved(E_Fence* fence) {
    if (fence) DropFenceGem(fence->Position());
}

// Rolls the run's box table, with m_DefaultBoxItem passed along as the fallback. An empty table
// means that boxes give nothing at all, not even the default.
void SceneStoryMode::DropBoxContent(Vec2 position) {
    GameDataManager& run = RunData();
    if (run.m_ListBoxItemChance.empty()) return;
    BoxItem item = GetBoxItem(run.m_ListBoxItemChance, run.m_DefaultBoxItem);
    const bool gold = item == BoxItem::Gold || item == BoxItem::Gold2 || item == BoxItem::Gold3;
    // Swapped before the switch, so all three gold sizes turn into one magnet in modes that do not
    // collect gold.
    if (gold && !ModeRows::Current().collectsGold) item = BoxItem::Magnet;
    switch (item) {
        case BoxItem::Gold:
            return DropGoldImmediately(GoldDropType::Gold, position);
        case BoxItem::Gold2:
            return DropGoldImmediately(GoldDropType::Gold2, position);
        case BoxItem::Gold3:
            return DropGoldImmediately(GoldDropType::Gold3, position);
        case BoxItem::Magnet:
            return SpawnItemDrop(Drop(RewardType::magnet), position, 1);
        case BoxItem::Meat:
            return SpawnItemDrop(Drop(RewardType::health_kit), position, 1);
        case BoxItem::Bomb:
            return SpawnItemDrop(Drop(RewardType::bomb), position, 1);
        default:
            return;
    }
}

void SceneStoryMode::DropFenceGem(Vec2 position) {
    // Fences removed in the last round leave no gem.
    if (m_MissionController && m_MissionController->IsAtLastRound()) return;
    const EnemyZoneModel* zone = CurrentZone();
    if (!zone || zone->m_EXPDropChance.empty()) return;
    EXPItem gem = GetEXPDropType(zone->m_EXPDropChance);
    // Unlike a mob, a fence does not come up empty on a missed roll: None becomes a green gem, as
    // long as the zone has a gem table.
    if (gem == EXPItem::None) gem = EXPItem::Green;
    SpawnEXPDrop(gem, Drop(RewardType::exp, RunData().GetEXPValue(gem)), position, 1);
}

// Each gem carries the full green value, so an amount of 10 gives ten times that value in all. An
// amount of 0 or less drops nothing.
void SceneStoryMode::DropEXPAtStart(Vec2 position, int amount) {
    const float value = RunData().GetEXPValue(EXPItem::Green);
    for (int i = 0; i < amount; ++i) {
        SpawnEXPDrop(EXPItem::Green, Drop(RewardType::exp, value), Scattered(position, kStartGemRadius), 1);
    }
}

void SceneStoryMode::DropGoldChestAtStart(Vec2 position) {
    SpawnItemDrop(Drop(RewardType::gold_chest), NormalizePosDrop(position + Vec2{0, kGoldChestRise}), 1);
}

// The data and position are taken by value because the routine goes on after its caller has
// returned; references could dangle by the end of the delay. The scene is reached through this, so
// it has to outlive the wait.
Routine SceneStoryMode::ISpawnItemDrop(DropItemData data, Vec2 position, float scaleSpeed, float delayTime) {
    co_await Seconds(delayTime);
    try {
        SpawnItemDrop(data, position, scaleSpeed);
    } catch (const std::exception& error) {
        // A pickup that cannot be made is skipped.
        Log::Warning("A pickup was skipped: {}", error.what());
    }
}

Routine SceneStoryMode::ISpawnItemDrop(DropItemData data, Ref<EnemyController> enemy, Vec2 position, float scaleSpeed,
                                       float delayTime) {
    co_await Seconds(delayTime);
    // Checked after the delay, since the enemy can vanish or be switched off while the routine
    // waits. In that case nothing drops, whereas the overload without an enemy spawns regardless.
    if (!enemy || !enemy->GetNode().IsActive()) co_return;
    try {
        SpawnItemDrop(data, enemy.Get(), position, scaleSpeed);
    } catch (const std::exception& error) {
        // A pickup that cannot be made is skipped.
        Log::Warning("A pickup was skipped: {}", error.what());
    }
}
