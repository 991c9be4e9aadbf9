#pragma once

#include <string>

#include "engine/core/shared.h"

struct BaseRewardData;

// The uploads that tell the server what the save changed. The backend queues them (TaskCreator) and registers how
// before main, so that the save sits below it.
namespace SaveUploads {

struct Queue {
    void (*gameData)() = nullptr;
    void (*heroId)(const std::string& heroUid) = nullptr;
    void (*reward)(const Shared<BaseRewardData>& reward) = nullptr;
};

void Register(const Queue& queue);

void GameData();
void HeroId(const std::string& heroUid);
void Reward(const Shared<BaseRewardData>& reward);

}  // namespace SaveUploads
