#include "data/save/save_uploads.h"

namespace SaveUploads {

namespace {

// Set once, before main, by the backend.
constinit Queue gQueue;

}  // namespace

void Register(const Queue& queue) {
    gQueue = queue;
}

void GameData() {
    gQueue.gameData();
}

void HeroId(const std::string& heroUid) {
    gQueue.heroId(heroUid);
}

void Reward(const Shared<BaseRewardData>& reward) {
    gQueue.reward(reward);
}

}  // namespace SaveUploads
