/*
 * Names the perks of a run and the groups, stats and gear skills tied to them. Every PerkType
 * member carries its own number, so a new one can go beside its relatives without moving the rest:
 * ShadowBlade is 51 though it follows 4. The other lists count on from their first member, so an
 * insertion shifts whatever comes after. EquipmentPerkSkill shares names with PerkType but not
 * numbers, so convert by name: ArrowRain is 0 there and 300 here.
 */
#pragma once

#include "engine/reflect/enum.h"

// Everything a hero can gain in a run. Its catalogue row, not its number, says what kind of perk a member is.
GV_ENUM(PerkType, None = -1, OldSword = 0, SwordOfLight = 1, Crossbow = 2, IronMace = 3, MagicStaff = 4,
        ShadowBlade = 51, DemonScythe = 53, PumpkinBomb = 55, FrostStaff = 57, CandyFrenzy = 59, DragonBuster = 61,
        Firecracker = 63, MagicBall = 5, MysticalArrow = 6, Boomerang = 7, Axe = 8, Cross = 9, Mjolnir = 10,
        Chakram = 11, Torch = 12, Brick = 13, FireDrake = 14, FrostDrake = 15, MassiveRock = 16, Shroom = 48,
        Thornvines = 50, SerpentVenom = 17, HermesWings = 18, MagicalMagnet = 19, IronAnvil = 20, HolyChalice = 21,
        SandClock = 22, AssassinBoots = 23, GoldBar = 24, TheHeart = 25, ExpBook = 40, PowerBullet = 41,
        ArmorShield = 42, BallOfDestruction = 26, DeadlyArrow = 27, InflamedBoomerang = 28, RedChopper = 29,
        HolyCross = 30, Stormbreaker = 31, ShadowEdge = 32, CauldronOfDeath = 33, HolyBell = 34, Vaporizer = 35,
        ThornBall = 36, AmethystBlade = 43, BlessedBlade = 44, RepeaterCrossbow = 45, LethalSwing = 46,
        StaffOfDoom = 47, DeadlyTruffle = 49, SoulEdge = 52, SoulReaver = 54, SuperHellPumpkinBomb = 56,
        BlizzardSummoner = 58, SugarRush = 60, BreathOfDragon = 62, EndlessExplosion = 64, SweepOfMagic = 65,
        InfernoShroom = 66, ThunderboltShroom = 67, Gold = 99, HealingPotion = 100, Gold100 = 101, Gold1000 = 102,
        Gold2000 = 103, ArrowRain = 300, StopBarrier = 301, RadiationIdle = 302, RadiationKill = 303,
        RadiationMove = 304, PirateCannon = 305, BountyShip = 500, ShadowClones = 501, Pointless = 502,
        WitchcraftLaser = 503, KingOfBats = 504, SurprisePresent = 505, Snowball = 506, RedEnvelope = 507);

// Weapon is 0 and Supply 3. The value none lies below them, so check for it before using a
// category as an index.
GV_ENUM(PerkCategory, none = -1, Weapon, ActiveSkill, PassiveSkill, Supply);

// What a passive perk or a supply raises.
GV_ENUM(PerkStatSupport, none = -1, bonus_exp, bonus_atk, bonus_range, bonus_duration, hp_max, bonus_regen, bonus_speed,
        cooldown_reduction, bonus_gold, damage_reduction, bullet_speed, magnet_range, add_gold, regenerate, bonus_dmg,
        atk_speed, ice_bonus_dmg);

// The skills that come with gear, named like their PerkType members.
GV_ENUM(EquipmentPerkSkill, None = -1, ArrowRain, StopBarrier, RadiationIdle, RadiationKill, RadiationMove,
        PirateCannon);
