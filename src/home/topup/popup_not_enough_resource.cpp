/*
 * Builds the shortage popup: the missing item, its amount and a short list of features that give
 * it. Show stores the request and Build lays it out anew each time, since the same popup may serve
 * one resource after another. Taking a way runs the caller's action and then hides the popup.
 */
#include "home/topup/popup_not_enough_resource.h"

#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "home/features/game_features_utils.h"
#include "rewards/icons/item_reward.h"
#include "shop/how_to_get/item_how_to_get.h"

namespace {

// Limits the rows built, not the features looked at. If the first two of five features are locked,
// the other three still get their rows.
constexpr size_t kMostWays = 3;

std::string ShortageText(std::string_view key, std::string_view fallback) {
    return StringUtils::ToUpper(LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Shop));
}

void ShowBackground(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void PopupNotEnoughResource::Show(int amountNeed, RewardType resourceType, Action<> goToAction,
                                  const std::string& nameCode) {
    PopupNotEnoughResource& popup = getInstance();
    popup.Show();
    popup.m_AmountNeed = amountNeed;
    popup.m_RewardType = resourceType;
    popup.m_OnGoTo = std::move(goToAction);
    popup.name_code = nameCode;
    // Comes last, as it reads the four fields set above.
    popup.Build();
}

void PopupNotEnoughResource::Build() {
    m_ListFeatures.clear();
    ItemRewardData reward(m_RewardType, m_AmountNeed);
    // Set before the icon and the title use the reward, so both work from the named material.
    reward.e_name_code = name_code;
    if (m_ItemReward) m_ItemReward->SetData(reward);
    if (txtAmount) txtAmount->SetText(std::to_string(m_AmountNeed));
    if (txtTitle)
        txtTitle->SetText(ShortageText("not_enough", "Not enough") + " " +
                          StringUtils::ToUpper(reward.GetRewardName()));
    if (txtDesc) txtDesc->SetText(ShortageText("you_need_more", "You need more"));
    // Rows from an earlier showing are destroyed before the list is cleared, otherwise they would
    // stay in the panel beside the new ones.
    for (const Ref<ItemHowToGet>& row : m_ListItems)
        if (row) row->GetNode().Destroy();
    m_ListItems.clear();
    m_ListFeatures = GameFeaturesUtils::FindFeatureToGetReward(m_RewardType);
    for (const GameFeature feature : m_ListFeatures) {
        if (m_ListItems.size() >= kMostWays) break;
        if (!GameFeaturesUtils::IsUnlockedFeature(feature) || !m_PanelListItemHowToGet || !m_PrefabItemHowToGet)
            continue;
        ItemHowToGet& row = m_PrefabItemHowToGet.Instantiate({.parent = &*m_PanelListItemHowToGet});
        row.GetNode().SetLocalScale({1, 1});
        row.SetFeature(feature, Bind(this, &PopupNotEnoughResource::OnGoTo));
        m_ListItems.push_back(row);
    }
    // With no feature unlocked, or no panel or row prefab set, the heading is hidden and the empty
    // background replaces the full one.
    const bool any = !m_ListItems.empty();
    if (txtHowToGet) txtHowToGet->GetNode().SetActive(any);
    ShowBackground(m_BGFull, any);
    ShowBackground(m_BGEmpty, !any);
}

void PopupNotEnoughResource::OnGoTo() {
    CallIfSet(m_OnGoTo);
    Hide();
}
