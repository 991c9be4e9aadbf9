#pragma once

#include "data/timed_events/event_daily_quest_type.h"
#include "engine/reflect/enum.h"

// Only the first two have a game.
GV_ENUM(MiniEventType, Monopoly, WhackAMole, TileConnect, SlotMachine, MatchThree);

GV_ENUM(MiniEventRewardCategory, Progress, WhackAMoleSmashPoint);

// A Lucky slot gives one of its rewards at random; the others give them all.
GV_ENUM(MonopolySlotType, None, Start, Reward, Special, Lucky, Jackpot);

GV_ENUM(MoleHoleType, Normal, Boom, Hat, Gold, Special);
