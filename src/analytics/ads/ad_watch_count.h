#pragma once

// What else counts a watched advert: the seven-day challenge registers its count before main, so that the adverts sit
// below it.
namespace AdWatchCount {

using Counter = void (*)();
void SetChallengeCounter(Counter counter);
void CountChallenge();

}  // namespace AdWatchCount
