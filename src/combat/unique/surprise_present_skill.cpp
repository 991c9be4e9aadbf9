/*
 * Drops gift bombs on a cooldown and turns each burst into a random reward. Setting the skill up
 * with a level reads that level's pool from the config into groups by rate. SpawnGift binds
 * OnBoxDestroyed to the gift's burst, so the draw is made only then, at the place it reports. The
 * drop methods pass the reward to the run's scene, with the counters for rubies and items held in
 * the run's state, not in the skill.
 */
#include "combat/unique/surprise_present_skill.h"

#include <algorithm>

#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/unique/bomb_gift.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "data/rewards/drop_item_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/json.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

void SurprisePresentSkill::LoadPrefabs() {
    LoadSkillTemplate(m_BombGiftPrefab, kGiftPath, 10);
    LoadSkillTemplate(m_ImpactEffect, kImpactPath, 10);
}

void SurprisePresentSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk);
    UseSkill();
}

void SurprisePresentSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk, level);
    LoadPool(level);
    UseSkill();
}

void SurprisePresentSkill::LoadPool(int level) {
    // Clearing first means that a missing or unreadable config leaves an empty pool, from which
    // GetBoxItem draws nothing, rather than the pool of another level.
    m_ListBoxItemChance.clear();
    // Level 2 reads "santa_gift_item_pool_lv2".
    const std::string key = "santa_gift_item_pool_lv" + std::to_string(level);
    const std::string text = DBHelper::GetConfigString(key);
    if (text.empty()) return;
    const auto records = TryFromJson<std::vector<ItemDropConfig>>(text);
    if (!records) {
        Log::Error("The gift pool {} cannot be read: gifts of this level drop nothing", key);
        return;
    }
    for (ItemDropConfig record : *records) {
        // An unknown item name becomes None. The record stays in its group and can still be drawn,
        // but it drops nothing.
        record.itemDrop = ParseEnum<BoxItem>(record.itemType).value_or(BoxItem::None);
        ConfigDropBoxRate(record);
    }
    // GetBoxItem takes the first group whose rate reaches the roll, so the groups must stand in
    // rising order.
    SortByRate(m_ListBoxItemChance);
}

void SurprisePresentSkill::ConfigDropBoxRate(const ItemDropConfig& item) {
    RewardsAtRate(m_ListBoxItemChance, item.rate).push_back(item);
}

void SurprisePresentSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    SpawnGift();
    // The cooldown starts whether or not SpawnGift put a gift down, so a frozen hero waits a full
    // round for the next try.
    EnterCooldown();
}

void SurprisePresentSkill::SpawnGift() {
    if (!m_Hero->IS_ALIVE || m_Hero->m_OnFreezing || !m_BombGiftPrefab) return;
    const Ref<BombGift> gift = m_BombGiftPrefab.Spawn(m_Hero->Position());
    if (!gift) return;
    gift->m_Hero = m_Hero;
    gift->m_Source = perkName;
    gift->m_Duration =
        (1 + std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration)) * m_CurrentSkillStat.duration;
    gift->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    gift->m_ImpactEffect = m_ImpactEffect;
    // The reset comes before the new handler is bound, since a reset afterwards could wipe it.
    gift->ResetCallback();
    gift->m_OnExplode = Bind(this, &SurprisePresentSkill::OnBoxDestroyed);
    gift->Deploy();
}

const ItemDropConfig* SurprisePresentSkill::GetBoxItem() const {
    if (m_ListBoxItemChance.empty()) return nullptr;
    // Rates are cumulative thresholds. With groups at 20, 50 and 100 a roll of 35 passes over the
    // first and lands in the second, which therefore has a 30 in 100 chance. If the highest rate
    // is 60, rolls from 61 to 100 give nothing. Records within one group are equally likely. The
    // pointer returned leads into m_ListBoxItemChance and lasts only until the pool is loaded
    // again.
    const int roll = Random::Range(1, 101);
    for (const GachaRate<ItemDropConfig>& group : m_ListBoxItemChance) {
        if (roll <= group.rate && !group.rewards.empty())
            return &group.rewards[Random::Range(0, static_cast<int>(group.rewards.size()))];
    }
    return nullptr;
}

void SurprisePresentSkill::OnBoxDestroyed(Vec2 position) {
    const ItemDropConfig* item = GetBoxItem();
    if (!item) return;
    const BoxItem kind = item->itemDrop;
    // Only the three pickups still drop in a mode that collects no gold.
    const bool paysOut = kind != BoxItem::Magnet && kind != BoxItem::Meat && kind != BoxItem::Bomb;
    if (paysOut && !ModeRows::Current().collectsGold) return;
    // The upper bound is exclusive, hence the + 1: a record with min 2 and max 5 gives 2 to 5.
    const int amount = Random::Range(item->min, item->max + 1);
    RunScene* run = RunField::Scene();
    switch (kind) {
        case BoxItem::Gold:
        case BoxItem::Gold2:
        case BoxItem::Gold3:
            // The cast relies on each gold kind's number in BoxItem being one below its
            // GoldDropType; reordering either enum breaks it.
            DropGoldImmediately(static_cast<GoldDropType>(static_cast<int>(kind) + 1), amount, position);
            break;
        case BoxItem::Magnet:
        case BoxItem::Meat:
        case BoxItem::Bomb:
            if (run) {
                const RewardType type = kind == BoxItem::Magnet ? RewardType::magnet
                                        : kind == BoxItem::Meat ? RewardType::health_kit
                                                                : RewardType::bomb;
                // A pickup is always a single one; the rolled amount is not used here.
                run->SpawnItemDrop(DropItemData{.type = type, .count = 1, .value = 0}, position, 1);
            }
            break;
        case BoxItem::Ruby:
        case BoxItem::Ruby2:
        case BoxItem::Ruby3:
            // Counts from BoxItem::Ruby and adds 1, so Ruby becomes type 1, and a Ruby2 that
            // directly follows it becomes type 2.
            DropRubyImmediately(static_cast<RubyDropType>(static_cast<int>(kind) - static_cast<int>(BoxItem::Ruby) + 1),
                                amount, position);
            break;
        case BoxItem::ItemReward:
            DropItemReward(*item, position);
            break;
        case BoxItem::None:
            break;
    }
}

void SurprisePresentSkill::DropGoldImmediately(GoldDropType type, int amount, Vec2 position) {
    RunScene* run = RunField::Scene();
    if (type == GoldDropType::None || !run) return;
    // The run's gold scale applies here: 10 gold at a scale of 1.5 is worth 15. Rubies are not
    // scaled.
    const DropItemData gold{.type = RewardType::gold, .count = 1, .value = amount * RunField::State().m_GoldScale};
    run->SpawnGoldDrop(type, gold, run->NormalizePosDrop(position), 1);
}

void SurprisePresentSkill::DropRubyImmediately(RubyDropType type, int amount, Vec2 position) {
    RunScene* run = RunField::Scene();
    RunState& data = RunField::State();
    // The cap is tested before the drop and the amount is not trimmed: with a cap of 10 and 9
    // already dropped, 3 more bring the count to 12, and later rubies are refused.
    if (type == RubyDropType::None || !run ||
        data.santaRubyDropped >= GameConfigManager::getInstance().CF_SANTA_MAX_RUBY)
        return;
    const DropItemData ruby{.type = RewardType::ruby, .count = 1, .value = static_cast<float>(amount)};
    run->SpawnRubyDrop(type, ruby, run->NormalizePosDrop(position), 1);
    data.santaRubyDropped += amount;
}

void SurprisePresentSkill::DropItemReward(const ItemDropConfig& item, Vec2 position) {
    RunScene* run = RunField::Scene();
    RunState& data = RunField::State();
    if (!run || data.santaEquipmentDropped >= GameConfigManager::getInstance().CF_SANTA_MAX_EQUIPMENT) return;
    run->SpawnItemRewardDrop(&item, run->NormalizePosDrop(position), 1);
    // Counts one per drop, whereas the ruby counter grows by the amount.
    ++data.santaEquipmentDropped;
}

GV_SKILL(SurprisePresentSkill, SurprisePresent);
