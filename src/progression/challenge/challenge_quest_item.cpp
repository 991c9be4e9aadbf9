/*
 * Draws one quest row of the seven-day popup and passes its claim taps on. SetQuest stores the
 * quest and redraws it; UpdateUI reads points and claims from the save into the three flags that
 * the click handlers test later. The row claims nothing itself, so it needs another UpdateUI after
 * a claim.
 */
#include "progression/challenge/challenge_quest_item.h"

#include <algorithm>

#include "data/challenge/challenge_7days.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

void ChallengeQuestItem::SetQuest(const Challenge7DaysModel& model, bool offered) {
    quest = model;
    reclaimOffered = offered;
    GetNode().SetName("Quest_" + quest.c_uid);
    UpdateUI();
}

void ChallengeQuestItem::UpdateUI() {
    const int points = DBHelper::GetChallengeQuestPoint(quest.quest_type);
    const int goal = quest.quest_goal;
    is_complete = points >= goal;
    is_claimed = DBHelper::IsChallengeQuestClaim(quest.c_uid);
    is_reclaimed = DBHelper::IsChallengeQuestReClaim(quest.c_uid);

    const std::string term = "beginner_challenge_desc_" + StringUtils::ToLower(EnumName(quest.quest_type));
    const std::string desc =
        LocaleFormat::Counted(term, goal, LanguageUtils::GetLocalizeShort(term, LanguageCategory::BeginnerChallenge),
                              LanguageCategory::BeginnerChallenge);
    // The goal fills the "{0}" of the text with its digits grouped.
    txtChallengeDesc->SetText(StringUtils::Replace(desc, "{0}", LocaleFormat::Grouped(goal)));
    // The points as counted, past the goal too; the bar stops full.
    imgProgressBar->SetValue(std::min(points, goal), goal, fmt::format("{}/{}", points, goal));
    const Shared<OfferData> bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest.rewards);
    txtMedalReward->SetText(std::to_string(bundle->challenge_token));
    itemReward->GetNode().SetActive(bundle->ruby > 0);
    itemReward->SetData(ItemRewardData(RewardType::ruby, bundle->ruby));

    // Hidden first, because the early returns below would otherwise leave the dot of an earlier
    // state showing.
    icon_notice->SetActive(false);
    if (is_claimed) return ShowOnly(reclaimOffered && !is_reclaimed ? btnReclaim : btnDoneCheck);
    // A login quest has no place to go to, so while incomplete it shows the claim button,
    // disabled, instead of the go-to one.
    if (!is_complete && quest.quest_type != ChallengeQuestType::LOGIN) return ShowOnly(btnGoTo);
    ShowOnly(m_BtnClaim);
    btnClaim->SetInteractable(is_complete);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(is_complete));
    icon_notice->SetActive(is_complete);
}

void ChallengeQuestItem::ShowOnly(const Ref<Node>& button) {
    // Exactly one of the four is left active when the given node is among them.
    for (const Ref<Node>& each : {m_BtnClaim, btnGoTo, btnReclaim, btnDoneCheck}) each->SetActive(each == button);
}

void ChallengeQuestItem::ClickClaim() {
    // Uses the flags of the last UpdateUI, not the save.
    if (is_complete && !is_claimed) CallIfSet(onClickClaim, quest);
}

void ChallengeQuestItem::ClickReclaim() {
    if (is_claimed && !is_reclaimed && is_complete) CallIfSet(onClickReclaim, quest);
}
