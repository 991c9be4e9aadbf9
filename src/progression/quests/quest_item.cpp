/*
 * Fills one quest row from its data and the QuestKind lookups, then picks the one button or mark
 * to show. Each ShowBtn method sets all four nodes, so a row that is used again keeps nothing of
 * its former state.
 */
#include "progression/quests/quest_item.h"

#include <algorithm>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "progression/quests/quest_kind.h"
#include "rewards/icons/item_reward.h"

void QuestItem::UpdateUI(const QuestKind& kind, const Shared<QuestRow>& row) {
    quest = row;
    const int count = kind.count(row->variable);
    const int goal = row->value;
    isCompleted = kind.isCompleted(row->questId);
    isClaimed = kind.isClaimed(row->questId);
    // True only between the first claim and the second, and only for kinds that offer a second.
    offersReclaim = isClaimed && kind.OffersReclaim() && !kind.isReclaimed(row->questId);

    const std::string desc =
        LanguageUtils::GetLocalizeShort(kind.descPrefix + row->variable, LanguageCategory::DailyQuest_Achie);
    txtDesc->SetText(StringUtils::Replace(desc, "{0}", LocaleFormat::Grouped(goal)));
    // The bar and the label stop at the goal although the counter runs on: a count of 12 for a
    // goal of 10 shows 10/10.
    if (fillBar)
        fillBar->SetValue(std::min(count, goal), goal,
                          std::to_string(std::min(count, goal)) + "/" + std::to_string(goal));
    if (txtProgress) txtProgress->SetText(std::to_string(std::min(count, goal)) + "/" + std::to_string(goal));
    if (itemReward && !row->rewards.empty()) {
        itemReward->SetData(row->rewards.front().Clone());
        itemReward->UpdateUI();
    }

    iconNotice->SetActive(false);
    // The order decides: a claimed quest usually still has its count at the goal, so both claimed
    // cases must return before the count is compared, or the claim button would come back.
    if (offersReclaim) return ShowBtnReclaim();
    if (isClaimed) return ShowBtnCheck();
    if (count >= goal) {
        ShowBtnClaim(true);
        iconNotice->SetActive(true);
        return;
    }
    // An unfinished login quest has no place to send the player, so it shows a disabled claim
    // button instead of the go-to button.
    if (row->variable == "Login") return ShowBtnClaim(false);
    ShowBtnGoTo();
}

void QuestItem::ShowBtnCheck() {
    m_BtnClaim->SetActive(false);
    m_BtnReclaim->SetActive(false);
    m_BtnGoTo->SetActive(false);
    m_Check->SetActive(true);
}

void QuestItem::ShowBtnReclaim() {
    m_BtnClaim->SetActive(false);
    m_BtnReclaim->SetActive(true);
    m_BtnGoTo->SetActive(false);
    m_Check->SetActive(false);
}

void QuestItem::ShowBtnClaim(bool active) {
    m_BtnClaim->SetActive(true);
    btnClaim->SetInteractable(active);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(active));
    m_BtnReclaim->SetActive(false);
    m_BtnGoTo->SetActive(false);
    m_Check->SetActive(false);
}

void QuestItem::ShowBtnGoTo() {
    m_BtnClaim->SetActive(false);
    m_BtnReclaim->SetActive(false);
    m_BtnGoTo->SetActive(true);
    m_Check->SetActive(false);
}
