#pragma once

#include "engine/reflect/enum.h"

// What gear, stones and evolutions can grant. ArmorOnGoldx2 and ATKOnGold share a number: tell them apart by name.
GV_ENUM(EquipmentPerk, None, BonusHP, BonusATK, AutoRevive50, AutoReviveFullATK, RegenWhileMoving, CritRate, CritDMG,
        MoveSpeed, AttackSpeed, HealAll, HealPotion, SpeedOnPotion, RegenOn200Kill, DamageMob, DamageBosses, ArmorMob,
        ArmorBoss, ArmorOnKill, ATKOnKill, ReduceCDOnKill, DamageOnKillMob, SpeedHP50, ArmorHP50, InstaKill,
        ArmorBullet, DodgeOnArmorBullet, ArrowRain, ArrowRainDMGx2, Freeze, DodgeOnMove, RadiationIdle, RadiationDmgX2,
        RadiationOnHeal, ATKOnRadiation, RadiationOnHit, RadiationOnKill, RadiationRangeX2, RadiationOnMove,
        MoveSpeedOnRadiation, Revive20, AutoReviveFull, FreeRevive, ATKHP50, DmgOnHP, ArrowDMG, CrossbowLV2, WeaponCD,
        SuperSlash, Bleed, KnockbackX2, SlashPlus, SwordWave, AOEPlus, SplitBlast, PirateCannon, PirateCannonDMGx2,
        GoldValue, ArmorOnGold, ArmorOnGoldx2 = 59, ATKOnGold = 59, ATKOnGoldx2, SpeedOnGold, SpeedOnGoldATK,
        ImmuneGroundPoison, SwordCyclone, WeaponDMGx2, BonusATKFlat, BonusHPFlat, MysticalArrow_Speed,
        MysticalArrow_Count, Mjolnir_Count, Mjolnir_AOE, Chakram_BonusDMG, Chakram_Duration, Torch_Slow, Torch_Burn,
        FireDrake_Bullet, FireDrake_BonusDMG, Shroom_Range, Shroom_AOE, Cross_RangeDMG, Cross_DMGMultiply,
        Axe_Knockback, Axe_BonusDMG, Boomerang_Recollect, Boomerang_Count, MagicBall_CD, MagicBall_Count,
        Brick_DMGCount, Brick_Count, MassiveRock_Size, MassiveRock_Bleed, ScarecrowRate, Scarecrow, Pumpkin,
        PumpkinAOEx2, IceDmgIncrease, DragonBusterSide, FirecrackerPlus);
