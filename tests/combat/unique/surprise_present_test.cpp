#include "combat/unique/surprise_present_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/config/game_config_manager.h"
#include "run/drops/item_drop_controller.h"

namespace {

class SurprisePresentTest : public WeaponTest {
protected:
    SurprisePresentSkill& Present(int level) {
        Hero().m_HeroData->m_HeroSkills = {{PerkType::SurprisePresent, level}};
        Skills().ApplyHeroUniqueSkills();
        return Weapon<SurprisePresentSkill>(PerkType::SurprisePresent);
    }

    int Drops() const {
        return static_cast<int>(
            std::ranges::count_if(m_Run->m_ListItemDrops, [](const auto& drop) { return drop && drop->IsActive(); }));
    }
};

// Each level's pool is read from its configuration, grouped by rate and walked from the lowest rate up, and every loot
// table it names exists.
TEST_F(SurprisePresentTest, EachLevelsPoolIsReadInRisingRatesAndNamesRealLootTables) {
    for (const int level : {1, 2, 3}) {
        SurprisePresentSkill& present = Present(level);
        ASSERT_FALSE(present.m_ListBoxItemChance.empty()) << level;
        float last = 0;
        for (const GachaRate<ItemDropConfig>& group : present.m_ListBoxItemChance) {
            EXPECT_GT(group.rate, last);
            last = group.rate;
            for (const ItemDropConfig& item : group.rewards) {
                EXPECT_NE(item.itemDrop, BoxItem::None) << item.itemType;
                if (item.itemDrop == BoxItem::ItemReward)
                    EXPECT_FALSE(DBHelper::GetListGachaBox(item.tag).empty()) << item.tag;
            }
        }
        Skills().DeactiveAllSkill();
    }
}

// Gift rubies stop at the run's cap; the drop that crosses it is paid whole.
TEST_F(SurprisePresentTest, GiftRubiesStopAtTheRunsCap) {
    SurprisePresentSkill& present = Present(1);
    GameDataManager& run = GameDataManager::getInstance();
    const int cap = GameConfigManager::getInstance().CF_SANTA_MAX_RUBY;
    run.santaRubyDropped = cap - 1;
    const int before = Drops();
    present.DropRubyImmediately(RubyDropType::Ruby, 5, {1, 1});
    EXPECT_EQ(Drops(), before + 1);
    EXPECT_EQ(run.santaRubyDropped, cap + 4);
    present.DropRubyImmediately(RubyDropType::Ruby, 5, {1, 1});
    EXPECT_EQ(Drops(), before + 1) << "past the cap";
}

}  // namespace
