#pragma once

#include <string>
#include <vector>

#include "data/catalogue/heroes/hero_effects.h"
#include "data/catalogue/skins/skinable_item.h"
#include "data/enums/hero_class.h"
#include "data/enums/perk_type.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"

struct AlchemyStoneModel;
struct DBHeroData;
struct DBPlayerEquipment;
struct EquipmentModel;
struct EquipmentPerkModel;
struct EquipmentStat;
struct OfferTrialEquipment;
struct WeaponModel;

struct HeroSkillNameLevel {
    PerkType skillName = PerkType::None;
    int skillLevel = 0;
};

// One hero: who it is, how far the player has raised it, what it wears, and the stats that follow. The catalogue
// hands out models whose stats are not yet computed; CalcStats gives the hero that screens show and runs play.
// Copies share the items they wear.
struct HeroModel : SkinableItem, HeroPerkEffects, HeroStatBonuses, HeroRunEffects {
    static constexpr int kMaxEvolve = 5;

    std::string m_PlayerHeroUId;  // empty unless the player owns the hero
    int m_HeroConfigId = -1;
    HeroClass m_HeroClass = HeroClass::Tanker;
    int m_ElementType = 0;
    std::string m_Name;
    std::string m_NameCode;
    ItemRarity m_Rarity = ItemRarity::Common;
    Shared<DBHeroData> m_Data;
    float m_BaseDmg = 0;
    float m_BaseHP = 0;

    float m_HP = 0;
    float m_Dmg = 0;
    float m_DmgShow = 0;
    float m_Crit = 0;  // a critical hit deals 1 + m_Crit times the damage
    float m_CritChance = 0;
    float m_MoveSpeed = 0;
    float m_TotalPower = 0;
    std::vector<HeroSkillNameLevel> m_HeroSkills;  // the unique skill, once it has a level

    bool m_IsUnlock = false;
    int m_Level = 0;
    int m_Evolve = 0;
    int m_HeroShard = 0;
    std::string m_SkinNameCode;
    std::string m_SkinName = "default";
    std::string m_SkinWeaponName;

    bool m_ForceEquipment = false;  // keep what is in the slots, and do not load the player's loadout
    Shared<DBPlayerEquipment> m_PlayerEquipment;
    Shared<WeaponModel> m_Weapon;
    Shared<EquipmentModel> m_Helmet, m_Gloves, m_Armor, m_Belt, m_Boots;
    Shared<AlchemyStoneModel> m_ATKAlchemyStone1, m_ATKAlchemyStone2, m_ATKAlchemyStone3;
    Shared<AlchemyStoneModel> m_HPAlchemyStone1, m_HPAlchemyStone2, m_HPAlchemyStone3;
    // The filled slots above, in their order.
    std::vector<Shared<EquipmentModel>> m_ListGear;
    std::vector<Shared<AlchemyStoneModel>> m_ListAlchemyStones;

    // Holds the level to 1 or more, and the stage to 1..kMaxEvolve.
    void Normalize();
    // A normalised copy.
    Shared<HeroModel> Clone() const;
    // A fresh model of the same hero from the catalogue.
    Shared<HeroModel> GetHeroDataFromDB() const;
    void ReloadHeroShard();

    // Dresses and normalises this model, and returns a new one with its stats computed. Computing that one again
    // gives the same stats.
    [[nodiscard]] Shared<HeroModel> CalcStats();
    // "atk" and "hp" from level and bonuses alone.
    OrderedMap<std::string, float> GetStatHeroOnly() const;
    void ResetPerkStat();
    void ApplyStat(const EquipmentStat& stat);
    // As ApplyStat, for a model that is already computed: attack also shows.
    void ApplyBoost(const EquipmentStat& stat);
    void ApplyEquipmentPerk(const Shared<EquipmentPerkModel>& perk);

    // The attack with the boosts that a run has earned.
    float GetDMG() const { return m_Dmg * (1 + m_ATKBoostOnRevive + m_ATKBoostOnRadiation + m_ATKBoostOnGoldCollect); }
    float CalculateDmgBonusRatio(bool isSkill) const;
    float CalcDam_Effect(float dmgScale) const { return m_Dmg * dmgScale; }
    static float CalcStatSupport(float baseStat, const EquipmentStat& stat);

    // Fills the slots from the player's loadout. A locked hero wears nothing but its own weapon, as does any hero
    // while the weapon slot is empty.
    void LoadEquipments();
    // Rebuilds the two lists from the slots as they are.
    void LoadEquipmentsForce();
    // Puts a trial's borrowed gear over the player's own, at no lower a level than the player's best item.
    void LoadTrialEquipment(const OfferTrialEquipment& equipments, const std::string& playerUID);
    void ReloadHeroEquipment();

    ItemRarity GetRarity() const override { return m_Rarity; }
    Sprite GetDefaultSprite() const override;
    Sprite GetSpriteWithSkin(const DBSkin& skin) const override;
    std::string GetName() const override { return m_Name; }
    SkinItemType GetItemType() const override { return SkinItemType::Hero; }
};
