/*
 * Claims the reward of one world goal and waits for each step in turn: the answer, the reveal,
 * then the redraw of the row and the header.
 */
#include "backend/errors/error_mgr.h"
#include "data/quests/achievements.h"
#include "data/rewards/base_response.h"
#include "home/header/ui_header.h"
#include "home/world_achievements/world_achievement.h"
#include "home/world_map/scene_world.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/rewards.h"

Task<> SceneWorld::ClickReceiveAchievement(Ref<WorldAchievement> row) {
    if (!row || !row->achievement) co_return;
    const BaseRewardResponse response = co_await APIHelper::ReceiveAchievement(*row->achievement);
    if (response.success < 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    co_await RewardShower(response.data, true).ShowReward(true);
    // The row may have gone during the two waits above, so it is tested again.
    if (row) row->UpdateUI();
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
}
