#pragma once

#include "engine/reflect/enum.h"

// The groups of translated terms. A member's name is that of its file or folder in assets/text/<language>/.
GV_ENUM(LanguageCategory, Default, Perk, Tutorial, Home, Talent, Challenge, BeginnerChallenge, Equipment, Hero, Shop,
        PerkEquipment, ErrorCode, Ingame, DailyQuest_Achie, GameFeatures, Currency, ChapStory, Info_Item, DailyEvent,
        BattlePass, GrowthFund, BonusLevelEvolve, DailyReward, SeasonEvent, AdRewards, Common, Settings, Patrol,
        ItemRarity, PiggyBank, MonthlyCard, Blessing, Notification, Mail, LimitedOffer, DailyChallenge, Alchemy,
        InviteFriend, Endless, MiniEvent, ConfirmRubyItem, Debug);
