#pragma once

#include <string_view>
#include <vector>

#include "combat/unique/unique_skill_cycle.h"
#include "data/catalogue/loot/gacha_rate.h"
#include "data/rewards/item_drop_config.h"
#include "engine/scene/prefab.h"

class BombGift;
class GunImpactEffect;

// The surprise present: at each end of its cooldown the hero drops a gift bomb where it stands. The gift bursts when
// an enemy touches it or its fuse runs out, hurting everyone in its blast, and leaves a reward drawn from the pool of
// the skill's level ("santa_gift_item_pool_lv1" and so on): gold, rubies, a pickup or a loot table's items. Rubies
// and items from gifts are capped per run; a challenge run pays no gold, rubies or items from them.
class SurprisePresentSkill : public ShownCooldownSkill {
public:
    static constexpr const char* kGiftPath = "Prefabs/Gameplay/Bullets/SurprisePresent/BombGift";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/SurprisePresent/BombGiftImpact";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    void UseSkill() override;
    // A draw from 1 to 100 against the pool's rates as rising thresholds; none above them all.
    virtual const ItemDropConfig* GetBoxItem() const;

    void SpawnGift();
    // Files the record under the group of its rate.
    void ConfigDropBoxRate(const ItemDropConfig& item);
    void OnBoxDestroyed(Vec2 position);
    void DropGoldImmediately(GoldDropType type, int amount, Vec2 position);
    void DropRubyImmediately(RubyDropType type, int amount, Vec2 position);
    void DropItemReward(const ItemDropConfig& item, Vec2 position);

    Prefab<BombGift> m_BombGiftPrefab;
    Prefab<GunImpactEffect> m_ImpactEffect;
    std::vector<GachaRate<ItemDropConfig>> m_ListBoxItemChance;

private:
    void LoadPool(int level);
};
