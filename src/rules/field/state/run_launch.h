#pragma once

#include <string>

#include "data/challenge/daily_challenge_data.h"
#include "data/enums/game_mode.h"
#include "data/enums/map_part_type.h"
#include "data/enums/mission_type.h"
#include "engine/core/shared.h"

struct ChallengeMissionModel;
struct DBOfferTrial;
struct HeroModel;
struct RoomModel;

// The choices that a screen makes before it opens a run's scene. Starting a run does not reset them.
struct RunLaunch {
    // Reads the current hero, with its gear and stats, into m_CurHero. None for a player without one.
    Shared<HeroModel> LoadHeroData();

    GameMode m_GameMode = GameMode::StoryMode;
    PlayType m_GameplayType = PlayType::Standard;
    int m_CurWorld = 0;  // 0 is no world
    Shared<RoomModel> m_CurMission;
    std::string m_RunID;
    bool isFromTut = false;
    float m_WorldScale = 1;  // of the enemies
    float m_GoldScale = 1;
    float m_PerkScale = 1;

    Shared<HeroModel> m_CurHero;  // with its stats worked out
    std::string m_Hero_UID;
    Shared<DBOfferTrial> m_TrialOffer;
    bool m_IsUsingHiredHero = false;
    std::string m_HiredHeroNameCode;
    // A change of skin that the next LoadHeroData applies.
    bool m_ChangeSkinRequest = false;
    std::string m_SelectedHeroSkinName, m_SelectedHeroSkin, m_SelectedWeaponSkin;

    std::string m_EventName;
    EventDifficult m_EventDifficult = EventDifficult::Easy;
    float m_EventAttackBonus = 0;

    Shared<ChallengeMissionModel> m_CurrentChallengeModel;
    bool m_EnemyMoveFaster = false;
    bool m_StrongerEnemies = false;
    bool m_DualBosses = false;

    DailyChallengeAdvantage m_DailyChallengeAdvantage = DailyChallengeAdvantage::None;
    DailyChallengeDisadvantage m_DailyChallengeDisadvantage = DailyChallengeDisadvantage::None;
    DailyEventRunType m_DailyRunType = DailyEventRunType::Free;
    std::string m_BossRaidList;
    MapPartType m_BossRaidMap{};

    MissionType m_EndlessMapMissionType = MissionType::StoryMode;
    int m_ChosenRoundNumEndless = -1;
};
