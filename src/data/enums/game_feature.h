#pragma once

#include "engine/reflect/enum.h"

// What a player unlocks, is badged about and can be sent to. The names are keys in saves, texts and icon paths.
GV_ENUM(GameFeature, None = -1, StoryMode, ChallengeMode, Shop, ShopChest, ShopOffer, ShopSupply, ShopHeroShard,
        Loadout, UpgradeHero, EvolveHero, UpgradeEquipment, ScrapEquipment, FuseEquipment, Talent, PiggyBank,
        BattlePass, BeginnerChallenge, DailyMission, WeeklyMission, Achievement, GrowthFund, SeasonEvent, DailyEvent,
        DailyReward, MonthlyCard, SpecialDiscount, Friend, DailyChallenge, Patrol, QuickPatrol, ChapterChest, Mail,
        Stamina, GoldMine, BossRaid, AdRewards, RemoveAds, FirstPurchaseReward, PlayStory, FirstDailyRuby, LimitedOffer,
        Alchemy, InviteFriend, EndlessMode, Monopoly, WhackAMole);
