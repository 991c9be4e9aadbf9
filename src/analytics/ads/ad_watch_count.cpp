#include "analytics/ads/ad_watch_count.h"

namespace AdWatchCount {
namespace {

// Set once, before main, by the seven-day challenge.
constinit Counter gChallengeCounter = nullptr;

}  // namespace

void SetChallengeCounter(Counter counter) {
    gChallengeCounter = counter;
}

void CountChallenge() {
    if (gChallengeCounter) gChallengeCounter();
}

}  // namespace AdWatchCount
