#include "rewards/ladder/ladder_cell.h"

#include "data/rewards/item_reward_data_config.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/images.h"
#include "rewards/icons/item_reward.h"

void LadderCell::ShowReward(const ItemRewardDataConfig& reward) {
    ItemRewardDataConfig entry = reward.Clone();
    entry.Normalize();
    itemReward->SetData(entry);
    itemReward->UpdateUI();
    SetBtnColor();
}

void LadderCell::ShowMarks(const LadderMarks& marks) {
    for (const Ref<Node>& mark : {objClaim, objReClaim, objLock, notiClaim, notiReclaim}) mark->SetActive(false);
    if (marks.claimed) {
        const bool done = !marks.reclaimOn || marks.reclaimed;
        objClaim->SetActive(done);
        objReClaim->SetActive(!done);
        notiReclaim->SetActive(!done);
        ClaimOnIcon(!done);
        return;
    }
    objLock->SetActive(marks.locked);
    notiClaim->SetActive(marks.claimable);
    ClaimOnIcon(marks.claimable);
}

// While something waits, the reward's picture is the cell as much as its edge is: a tap on it claims. Otherwise it
// tells what the reward is.
void LadderCell::ClaimOnIcon(bool claims) {
    itemReward->OnClickAction = claims ? Bind(this, [this](ItemReward&) { OnClickClaim(); }) : Action<ItemReward&>{};
}

void LadderCell::SetBtnColor() {
    // The rarest frame first, as a reward shows only one.
    static constexpr std::pair<Sprite ItemReward::*, const char*> kButtons[] = {
        {&ItemReward::bg_mythical, "btn_red"},   {&ItemReward::bg_legendary, "btn_yellow"},
        {&ItemReward::bg_epic, "btn_purple"},    {&ItemReward::bg_rare, "btn_blue"},
        {&ItemReward::bg_uncommon, "btn_green"}, {&ItemReward::bg_common, "btn_gray"}};
    const Sprite frame = itemReward->normalBg ? itemReward->normalBg->GetSprite() : Sprite();
    for (const auto& [background, button] : kButtons) {
        if (frame && frame == (*itemReward).*background) {
            imgBtn->SetSprite(GameUtils::LoadImage(button, std::string("Images/UI/") + button));
            return;
        }
    }
}
