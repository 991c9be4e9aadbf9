/*
 * Holds the numbers and switches that gear, bonuses and a run leave on a hero, split by when they
 * are cleared. CalcStats assigns fresh values to the first two groups before it adds anything,
 * which is why computing twice does not double a bonus. It copies the third group along untouched.
 * Which group a field sits in therefore decides whether it survives a new computation, and the
 * defaults written here are the values that a reset restores.
 */
#pragma once

// The effects of a hero, in three groups by who writes them. HeroModel has all three as its own fields. Ratios and
// chances are fractions: 0.1 is ten percent.

// What gear, stones and evolutions grant through perks. Computing a hero's stats starts these afresh.
struct HeroPerkEffects {
    // Counts for skill damage only, and only while above 0; see CalculateDmgBonusRatio.
    float m_SkillDmg = 0;
    float m_BonusDmg = 0;  // set during a run
    // The flat amounts join the total before the percentages multiply it, so they are raised by
    // them too.
    float m_BonusHPFlat = 0;
    float m_BonusATKFlat = 0;
    // Summed, not compounded: two bonuses of 0.1 make a factor of 1.2, not 1.21. Both the
    // hp_percent stat and the BonusHP perk feed it.
    float m_BonusHPPercent = 0;
    float m_BonusATKPercent = 0;

    bool m_Revive20 = false;
    bool m_AutoReviveFull = false;
    bool m_AutoRevive50 = false;
    bool m_AutoReviveFullATK = false;
    int m_FreeRevive = 0;
    // The three ATKBoost fields are added together in GetDMG, so 0.1 and 0.2 give 1.3 times m_Dmg.
    // No stat or perk table feeds them.
    float m_ATKBoostOnRevive = 0;
    float m_ATKBoostOnRadiation = 0;
    float m_ATKBoostOnGoldCollect = 0;
    float m_RegenWhileMoving = 0;
    float m_RegenOn200Kill = 0;
    float m_ArmorOn200Kill = 0;
    float m_ATKOn200Kill = 0;
    float m_ReduceCD200Kill = 0;
    float m_SpeedUpOnPotion = 0;
    float m_DamageMobOn200Kill = 0;
    float m_InstaKillMob = 0;
    bool m_ArmorBulletMode = false;
    // Set to a fixed count by the ArmorBullet perk, whatever that perk's value.
    int m_ArmorBulletStack = 0;
    bool m_DodgeOnArmorBullet = false;
    bool m_DodgeOnArmorBulletActivated = false;
    float m_ATKOnGold = 0;
    bool m_ATKOnGoldx2 = false;
    float m_ArmorOnGold = 0;
    bool m_ArmorOnGoldx2 = false;
    float m_SpeedOnGold = 0;
    float m_SpeedOnGoldATK = 0;
    bool m_ArrowRain = false;
    bool m_ArrowRainDMGx2 = false;
    bool m_Freeze = false;
    bool m_RadiationWhileIdle = false;
    bool m_RadiationDmgX2 = false;
    bool m_RadiationOnHeal = false;
    float m_ATKonRadiation = 0;
    bool m_RadiationOnHit = false;
    bool m_RadiationOnKill = false;
    bool m_RadiationRangeX2 = false;
    bool m_RadiationOnMove = false;
    bool m_PirateCannon = false;
    bool m_PirateCannonDMGx2 = false;
    float m_MoveSpeedOnRadiation = 0;
    float m_DodgeOnMove = 0;
    float m_DmgOnHP = 0;
    float m_SpeedUpHP50 = 0;
    float m_ArmorUpHP50 = 0;
    float m_ATKUpHP50 = 0;
    float m_CrossbowDmgBonus = 0;
    bool m_CrossbowStartNextLevel = false;
    float m_WeaponCDReduction = 0;
    bool m_SuperSlash = false;
    bool m_MaceBleed = false;
    bool m_X2Knockback = false;
    bool m_SwordPlus = false;
    bool m_SwordWave = false;
    float m_StaffAOE = 0;
    float m_StaffSplitBlast = 0;
    bool m_WeaponDmgX2 = false;
    bool m_SwordCyclone = false;
    float m_ScarecrowRate = 0;
    bool m_PumpkinAOEX2 = false;
    bool m_ImmuneGroundPoison = false;
    float m_IceDmgIncrease = 0;
    bool m_DragonBusterSide = false;
    int m_FirecrackerPlus = 0;

    float m_Stat_BonusHealing = 0;
    float m_Stat_BonusGoldEquipment = 0;
    // Fed from two sides, by the heal_ingame stat and by the HealPotion perk.
    float m_Stat_BonusHealthKit = 0;
    float m_Stat_BonusDmgMob = 0;
    // One perk, DamageBosses, raises this and the boss field by the same amount; ArmorBoss does so
    // for the two matching reductions.
    float m_Stat_BonusDmgElite = 0;
    float m_Stat_BonusDmgBoss = 0;
    float m_Stat_ReduceDmgMob = 0;
    float m_Stat_ReduceDmgElite = 0;
    float m_Stat_ReduceDmgBoss = 0;

    // What alchemy stones do for single skills.
    float m_Stat_MysticalArrow_Speed = 0;
    // The int fields take the whole part of each perk by itself, so two perks of 0.5 add 0, not 1.
    int m_Stat_MysticalArrow_Count = 0;
    int m_Stat_Mjolnir_Count = 0;
    float m_Stat_Mjolnir_Range = 0;
    float m_Stat_Chakram_DMG = 0;
    float m_Stat_Chakram_Duration = 0;
    float m_Stat_Torch_Slow = 0;
    float m_Stat_Torch_Burn = 0;
    int m_Stat_FireDrake_Bullet = 0;
    float m_Stat_FireDrake_DMG = 0;
    float m_Stat_Shroom_Range = 0;
    float m_Stat_Shroom_AOE = 0;
    float m_Stat_Cross_RangeDMG = 0;
    float m_Stat_Cross_DMG = 0;
    float m_Stat_Axe_Knockback = 0;
    float m_Stat_Axe_Dmg = 0;
    bool m_Stat_Boomerang_Collect = false;
    int m_Stat_Boomerang_Count = 0;
    float m_Stat_MagicBall_CD = 0;
    int m_Stat_MagicBall_Count = 0;
    int m_Stat_Brick_DMGCount = 0;
    int m_Stat_Brick_Count = 0;
    float m_Stat_MassiveRock_Size = 0;
    float m_Stat_MassiveRock_Bleed = 0;

    // Compares every field exactly, floats included, and takes in new fields without any change
    // here.
    bool operator==(const HeroPerkEffects&) const = default;
};

// What talents and level and evolve bonuses add to. Computing a hero's stats starts these afresh too.
struct HeroStatBonuses {
    float m_Stat_Armor = 0;
    float m_Stat_DodgeChance = 0;
    float m_Stat_BonusGold = 0;
    float m_Stat_HealLevelUp = 0;
    float m_Stat_BonusDmgAll = 0;
    float m_Stat_BonusDmgMelee = 0;
    float m_Stat_BonusDmgGunner = 0;
    float m_Stat_ReduceDmgAll = 0;
    float m_Stat_ReduceDmgMelee = 0;
    float m_Stat_ReduceDmgGunner = 0;
    float m_Stat_BonusEquipment = 0;
    float m_Stat_BonusMaterial = 0;
    // The attack_speed stat and the AttackSpeed perk both add to this, so a perk reaches into this
    // group as well.
    float m_Stat_CooldownReduction = 0;
};

// What only a run changes, on its own copy of the hero. Computing a hero's stats leaves these alone.
struct HeroRunEffects {
    float m_Stat_AOEArmor = 0;
    float m_Stat_MeleeArmor = 0;
    float m_Stat_AOEDmg = 0;
    float m_Stat_AOEDmgDPS = 0;
    float m_Stat_BonusEXP = 0;
    // Starts at 1 where its neighbours start at 0, so clear this group by assigning a fresh one,
    // not by zeroing it.
    float m_Stat_SizeScale = 1;
    float m_Stat_ShopPriceReduce = 0;
    float m_Stat_Invincible = 0;
    float m_Stat_Invincible_CD = 10;
    float m_Stat_Lifesteal = 0;
    float m_Stat_GemDropChance = 0;
    float m_Stat_MaterialChance = 0;
    float m_Stat_FlameThrowerDmg = 0;
    float m_Stat_DamBerserk = 0;
    float m_Stat_EnemyBulletSpeed = 1;
    float m_Stat_FocusShot = 0;
    float m_Stat_ReduceDmgAllPerk = 0;
    float m_Stat_Adrenaline = 0;
    float m_Stat_AnchorDameRate = 0;
    float m_Stat_CooldownReductionPerk = 0;
    float m_Stat_ExtendedDuration = 0;
    float m_Stat_BonusRegen = 0;
    float m_Stat_BonusBulletSpeed = 0;
    float m_Stat_BonusBulletRange = 0;
    float m_Stat_BonusMagnetRange = 0;
};
