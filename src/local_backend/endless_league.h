#pragma once

#include <set>

#include "backend/records/endless_answers.h"

struct BackendContext;

// The endless league as the local backend keeps it: seasons one after another, each ranking every account's best run
// among the content's rivals.
namespace EndlessLeague {

// The season under way now, numbered from 1.
int CurrentSeason(BackendContext& context);
// The seasons in which any account has climbed.
std::set<int> SeasonsClimbed(BackendContext& context);
// Every climber of the season in rank order, accounts and rivals alike.
EndlessCurrentRankData Standings(BackendContext& context, int season);

}  // namespace EndlessLeague
