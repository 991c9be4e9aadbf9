#pragma once

#include "engine/reflect/enum.h"

// What a daily quest of a timed event counts. The season event and the mini events score the same deeds.
GV_ENUM(EventDailyQuestType, Login, PlayMainChapter, KillEnemy, KillBoss, OpenChest, NormalPatrol, QuickPatrol,
        UpgradeEquipment, UpgradeHero, UpgradeMaxSkillMainChapter, ReferFriend, GetRuby, GetGold, GetAlchemyStone,
        CompleteMatchMainChapter, SpendStamina, SpendRuby, PlayChallengeMode, PurchaseShop);

using SeasonEventDailyQuestType = EventDailyQuestType;
using MiniEventDailyQuestType = EventDailyQuestType;
