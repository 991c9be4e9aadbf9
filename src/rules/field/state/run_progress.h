#pragma once

#include <string>
#include <vector>

#include "data/enums/drop_types.h"
#include "data/enums/perk_type.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"
#include "rules/field/state/blessing.h"

struct OfferData;
struct PerkModel;

using PerkList = std::vector<Shared<PerkModel>>;

// A pickup that lay on the map when the run was saved.
struct ItemDropCache {
    ItemDropType m_ItemDropType = ItemDropType::Exp;
    EXPItem m_EXPType = EXPItem::None;
    GoldDropType m_GoldType = GoldDropType::None;
    Vec2 savedPos{};
};

// What a run has come to. Every run starts from these defaults, and its results stay readable until the next one.
struct RunProgress {
    int m_Level = 1;
    float m_InGameEXP = 0;  // toward the next level, and perhaps past it
    float m_EXPToLevelUp = 100;
    bool isLevelingUp = false;  // announced and not yet settled

    // Each owned perk is its own copy, in the order taken.
    PerkList m_ListPerks;  // weapons and active skills
    PerkList m_ListPassivePerks;
    PerkList m_ListNewPerks;  // unlocked since the last run, and introduced in this one
    int m_PerkLimit = 6;      // of each owned list
    int m_PerkLvUpPerAttempt = 1;
    int m_PerkSelectTimes = 0;   // offers shown, rerolls aside
    int m_InstantPerkTimes = 0;  // still owed
    bool m_EvolvedSkill = false;
    OrderedMap<BlessingType, int> m_Blessings;

    Shared<OfferData> m_GameReward;  // everything collected
    float m_CoinCollected = 0;
    float _EventItemCollected = 0;
    float _EventPiecesCollected = 0;
    int santaEquipmentDropped = 0, santaRubyDropped = 0;
    int m_EliteChestDropped = 0, m_BossChestDropped = 0;
    int m_LuckyWheelSpin = 0, m_LuckyWheelShow = 0;
    int m_PotionPickedUp = 0;

    int m_EnemiesCount = 0;  // alive now
    int m_KilledEnemiesTotal = 0, m_KilledMobTotal = 0, m_KilledEliteTotal = 0, m_KilledBossTotal = 0;
    int m_killedWeekendBoss20 = 0;
    std::vector<float> m_TimeBossFought;  // how long each finished boss took
    float m_DmgCaused = 0, m_DmgReceived = 0;
    OrderedMap<PerkType, float> m_DmgBySource;  // m_DmgCaused by the perk whose skill dealt it, None for the rest
    // Damage that reached an enemy, counted under the perk whose skill dealt it.
    void CountDmgCaused(float dmg, PerkType source) {
        m_DmgCaused += dmg;
        m_DmgBySource[source] += dmg;
    }
    int m_HeroHittedCount = 0;
    bool m_HP50P = true;  // no hit has left the hero under half

    int m_CountSaveMe = 0, m_CountSaveByTicket = 0, m_CountSaveByRuby = 0, m_CountSaveByAd = 0;
    int m_ReviveCount = 0, m_ReviveCountByRuby = 0;
    int m_ReviveRuby = 0, m_RerollRuby = 0;  // rubies spent
    int m_CountFreeReroll = 0, m_CountRerollAd = 0, m_ClaimAllPerk = 0;
    bool m_SpeedUpAdWatched = false;

    float m_EnemyScaleStat = 0;  // 0 until CalcEnemyScaleState works it out
    float m_CameraRatioScale = 1;
    int m_TimeStartRoundEndless = 0;

    // What a saved run hands to the scene that resumes it.
    bool isContinueGame = false;
    int m_CountResume = 0;
    float m_HPRatio = 0;
    float m_DefendTargetHPRatio = 0;
    Vec2 m_SavedPos{};
    std::vector<ItemDropCache> m_DropCache;
    std::vector<float> m_ListCacheHPRatio;  // of an endless party
    std::string m_LastUsedHero;
};
