// Every hero that the roster lists has what its screens and its runs draw on.

#include <set>

#include "combat/hero/hero_prefab_loader.h"
#include "data/account/player_levels.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_skills.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/packaged_models.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/perk_type.h"
#include "data/enums/weapon_type.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/text/language_utils.h"
#include "gmock/gmock.h"
#include "support/data_test.h"

namespace {

bool HeroText(const std::string& key) {
    return !LanguageUtils::GetLocalizeString(key, "", LanguageCategory::Hero).empty();
}

class HeroContent : public ShippedDataTest {};

// Checks each roster row by itself and gathers its skill, weapon, class and rarity in sets, so
// that a value shared by two heroes shows after the loop as a set smaller than the roster.
TEST_F(HeroContent, EveryHeroIsDrawnNamedAndArmed) {
    const auto heroes = DBHelper::GetListHeroConfigs();
    ASSERT_EQ(heroes.size(), 8u);
    std::set<std::string> skills, weapons;
    std::set<int> classes, rarities;
    for (const auto& row : heroes) {
        SCOPED_TRACE(row->hero_name_code);
        const Shared<HeroModel> hero = DBHelper::GetHeroFromConfig(row);
        EXPECT_TRUE(GameUtils::LoadPrefabHero(*hero));
        EXPECT_TRUE(GameUtils::LoadHeroAva(row->hero_name_code));
        EXPECT_TRUE(GameUtils::LoadHeroShardIcon(row->hero_name_code));
        EXPECT_TRUE(GameUtils::LoadHeroClassIcon(static_cast<HeroClass>(row->hero_class)));
        EXPECT_TRUE(HeroText(row->hero_name_code + "_desc"));

        // A fatal check leaves the whole test, not just this turn of the loop, because the lines
        // below follow the pointer. The heroes after this one then go unchecked.
        ASSERT_TRUE(row->perk);
        const auto parsed = ParseEnum<PerkType>(row->perk->skill_name);
        ASSERT_TRUE(parsed);
        // The assertion above has already ended the test on a failed parse, so the fallback value
        // is not reached.
        const PerkType perk = parsed.value_or(PerkType{});
        EXPECT_THAT(row->perk->evolve_levels, testing::SizeIs(3));
        // The star is the level written in the row, not its index, so the icon and both texts must
        // exist under the very numbers that the config lists.
        for (const int star : row->perk->evolve_levels) {
            EXPECT_TRUE(DBHelper::LoadIconHeroSkill(perk, star)) << star;
            EXPECT_TRUE(HeroText(fmt::format("{}{}", perk, star))) << star;
            EXPECT_TRUE(HeroText(fmt::format("desc_{}{}", perk, star))) << star;
        }
        ASSERT_TRUE(row->data);
        // The size must match exactly: raising kMaxEvolve calls for another bonus in every hero's
        // row.
        EXPECT_THAT(row->data->evolve_stat_bonus, testing::SizeIs(HeroModel::kMaxEvolve));
        EXPECT_FALSE(row->data->level_stat_bonus.empty());

        // A hero with nothing in the weapon slot holds its own weapon, which adds no attack.
        ASSERT_TRUE(ParseEnum<WeaponType>(row->weapon_type));
        hero->LoadEquipments();
        ASSERT_TRUE(hero->m_Weapon);
        EXPECT_EQ(hero->m_Weapon->m_NameCode, row->weapon_type);
        EXPECT_TRUE(hero->m_Weapon->m_IsDefault);
        EXPECT_EQ(hero->m_Weapon->m_Dmg, 0);

        skills.insert(row->perk->skill_name);
        weapons.insert(row->weapon_type);
        classes.insert(row->hero_class);
        rarities.insert(row->rarity);
    }
    // Eight names for eight heroes also prove that no skill is shared, since a repeat would leave
    // the set one short.
    EXPECT_EQ(skills, (std::set<std::string>{"BountyShip", "ShadowClones", "Pointless", "WitchcraftLaser", "KingOfBats",
                                             "SurprisePresent", "Snowball", "RedEnvelope"}));
    EXPECT_EQ(weapons.size(), 8u) << "no two heroes share a weapon";
    EXPECT_GE(classes.size(), 5u);
    EXPECT_GE(rarities.size(), 3u);
    // The loop has asserted data for every row, so it can be followed here without a check.
    EXPECT_TRUE(std::ranges::any_of(heroes, [](const auto& row) { return row->data->can_be_hired > 0; }));
}

TEST_F(HeroContent, EveryLevelBelowTheTopAccountLevelHasItsUpgradeRow) {
    // Stops at the first level without a row, so the levels must run on from 1 without a gap. With
    // rows 1 to 120 it ends at 121 and the loop below checks 1 to 120; a gap at 50 would end it at
    // 50 and fail the assertion.
    int top = 1;
    while (DBHelper::GetPlayerLevel(top)) ++top;
    ASSERT_GT(top, 100);
    for (int level = 1; level < top; ++level) EXPECT_TRUE(DBHelper::GetHeroUpgradeAt(level)) << level;
}

TEST_F(HeroContent, EverySkinIsPricedAndHasAWearer) {
    for (const auto& skin : DBHelper::GetAllSkin()) {
        SCOPED_TRACE(skin->name_code);
        EXPECT_GE(DBHelper::GetSkinPrice(skin->rarity), 0);
        EXPECT_GE(DBHelper::SkinShardRequire(skin->rarity), 1);
        // Name and type must agree both ways: a type 1 skin has Weapon in its code, and a skin of
        // another type must not.
        EXPECT_EQ(skin->name_code.find("Weapon") != std::string::npos, skin->type == 1);
        if (skin->type == 0) EXPECT_TRUE(DBHelper::GetHeroConfigByNameCode(skin->item_code));
    }
}

}  // namespace
