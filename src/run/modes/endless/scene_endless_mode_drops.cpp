// What falls in an endless run: gems from mobs by the zone in play, a magnet, a health kit and a chest from a boss or
// from an elite of the boss wave (after which everything worth having flies to the hero), and a chest from any other
// elite. Loot boxes, the run's first gems and a resumed run's drops are the story scene's; fences leave nothing.

#include "combat/hero/hero_controller.h"
#include "data/config/game_config_manager.h"
#include "enemies/units/enemy_controller.h"
#include "run/drops/item_drop_controller.h"
#include "run/modes/endless/scene_endless_mode.h"

void SceneEndlessMode::DropOnEnemyDie(EnemyController& enemy) {
    const EnemyRank rank = enemy.m_ZombieData->m_EnemyRank;
    if (rank == EnemyRank::Mob) return DoDropEXPEnemyDie(enemy);
    if (rank == EnemyRank::Elite && !enemy.IS_BOSS_WAVE) return DoDropChestEliteBossDie(enemy);
    DropItemOnBossKilled(enemy, ItemDropType::Magnet);
    DropItemOnBossKilled(enemy, ItemDropType::Meat);
    DoDropChestEliteBossDie(enemy);
    if (GameConfigManager::getInstance().CF_MAGNET_ITEMS_WHEN_KILL_BOSS) GetAllCollectible();
}

void SceneEndlessMode::GetAllCollectible() {
    CancelInvoke("GetAllCollectible");
    if (m_Hero) m_Hero->DoMagnetFX();
    const std::vector<Ref<ItemDropController>> drops = m_ListItemDrops;
    for (const Ref<ItemDropController>& drop : drops) {
        if (!drop) continue;
        const ItemDropType kind = drop->m_ItemDropType;
        if (kind == ItemDropType::Exp || kind == ItemDropType::Gold || kind == ItemDropType::Meat ||
            kind == ItemDropType::Chest)
            drop->DoStartCollected();
    }
}

void SceneEndlessMode::OnFenceRemoved(E_Fence* /*fence*/) {}
