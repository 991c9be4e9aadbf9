/*
 * Ends a claim in two stages: Claim marks, grants and stores, then hands the same step to Finish,
 * which persists the game, redraws and reveals. A reward that is already stored enters at Finish,
 * where neither `mark` nor `granted` runs.
 */
#include "rewards/claim/claim_tail.h"

#include "backend/tasks/task_creator.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/header_bar.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/grant/reward_grant.h"

namespace ClaimTail {

Task<Shared<BaseRewardData>> Claim(ClaimStep step) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (step.mark) step.mark();
    const Shared<BaseRewardData> reward =
        OfflineLogic::GetReward(step.bundle, gameData, step.location, step.customData);
    if (step.granted) step.granted();
    DBHelper::SaveGameData(gameData);
    DBHelper::SaveBaseReward(reward);
    TaskCreator::AddTaskUpdateGameData();
    // `step` is given away here, so its `mark` and `granted` have to run above; `reward` is copied
    // because it is returned after the reveal.
    co_await Finish(reward, std::move(step));
    co_return reward;
}

Task<> Finish(Shared<BaseRewardData> reward, ClaimStep step) {
    DBHelper::PersitGameData();
    HeaderBar::Redraw();
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    if (step.refresh) step.refresh();
    // An empty reward stops only the reveal, so the redraws above still happen.
    if (!step.reveal || !reward) co_return;
    RewardShower shower(reward, true);
    shower.animChest = step.animChest;
    shower.SetForceCheckFeatures(step.forceCheckFeatures);
    co_await shower.ShowReward(step.showAllItems);
}

}  // namespace ClaimTail
