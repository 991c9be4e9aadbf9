// The progress chests of a mini event and their bar.

#include "engine/animation/rig.h"
#include "events/mini/chests/chest_views.h"
#include "events/mini/chests/mini_event_reward_progress_bar.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

constexpr float kChestSize = 60;
// Wider than the 60 of the chest, which leaves the goal's digits some room underneath.
constexpr float kChestWidth = 76;

// The chest and the reward icon lie in one stack at the same size, because UpdateUI shows one or
// the other and the strip must not shift between them. The tap is set on the whole column, so the
// goal's caption answers it too.
void BuildRewardChest(MiniEventRewardChest& chest) {
    Compose(
        chest,
        Column({.gap = 2},
               Stack(Showcase({kChestSize, kChestSize}, kChestSize / 1.28f, 0)
                         .Named("Chest")
                         .Do([&chest](Node& showcase) {
                             // The rig hangs inside the node bound as m_ChestHolder, so hiding the
                             // holder hides the rig with it. UpdateUI later switches its animation
                             // through m_AnimChest.
                             Rig& rig = showcase.Child(0).AddChild("Rig").Add<Rig>("rewards/quest_chest", "idle");
                             rig.m_Clock = Clock::Real;
                             chest.m_AnimChest = rig;
                         })
                         .Into(chest.m_ChestHolder),
                     Instance(ItemReward::kTemplate).Named("Reward").Size(kChestSize).Hidden().Into(chest.m_ItemReward),
                     Badge().Named("icon_notice").Over(Anchor::TopRight, {0, 0}).Hidden().Into(chest.icon_notice))
                   .Size(kChestSize, kChestSize),
               Caption().Named("LbGoal").Into(chest.txtGoalPoint))
            .Width(kChestWidth)
            .OnTap(chest, &MiniEventRewardChest::OnClickClaim)
            .Named("MiniEventRewardChest"));
}
GV_TEMPLATE(MiniEventRewardChest::kTemplate, BuildRewardChest);

}  // namespace

namespace kit {

// The type is captured by value, so it outlives this call, and it is set on the bar before
// SetupProgressBar hands it to the chests. The bar begins at 0 and without chests until its owner
// calls SetupProgressBar and then UpdateUI.
View RewardProgressBar(MiniEventType type) {
    return Make<MiniEventRewardProgressBar>([type](MiniEventRewardProgressBar& bar) {
               bar.type = type;
               return Panel(Column({.gap = 4}, Row({.gap = 4}).Named("Chests").Into(bar.rewardHolder),
                                   Bar(Tone::Reward, 0).Named("Fill").With<FillBar>().Into(bar.rewardProgressBar)))
                   .FillWidth();
           })
        .Named("ProgressChests");
}

}  // namespace kit
