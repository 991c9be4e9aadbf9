#pragma once

#include "data/timed_events/event_daily_quest_type.h"
#include "engine/reflect/enum.h"

GV_ENUM(SeasonEventMiniGame, LuckyWheel, Battle, Lottery);

// Where a reward item is used: on the wheel, behind a lottery ticket, or for a completed lottery line.
GV_ENUM(SeasonEventItemType, Spin, LotteryTicket, LotteryReward);

// What a cumulative quest counts.
GV_ENUM(SeasonEventQuestType, Login, PlayMainChapter, OpenChest, QuickPatrol, KillEnemy, PlayDailyEvent);
