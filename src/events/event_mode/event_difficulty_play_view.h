#pragma once

#include "data/enums/game_mode.h"
#include "foundation/kit/view.h"

class EventDifficultyPlay;

// The card of one difficulty of the season's battle, for the battle panel: the name over the best reward, the stamina
// cost, the lock over the reward, and the play and play-by-advert buttons ("BtnPlay", "BtnPlayByAd"). It is named
// "EventDifficultyPlay" and the difficulty's name, as "EventDifficultyPlayHard".
kit::View EventDifficultyPlayCard(EventDifficult difficulty, Ref<EventDifficultyPlay>& into);
