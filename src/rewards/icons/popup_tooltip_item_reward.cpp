/*
 * Shows a reward bundle as a row of icons hung from a zero-size point, which is moved to a node or
 * to a given position. Both ways of showing run the same steps: switch on, fill, move, rebuild the
 * layout, then push the panel in from the left edge. The icons are pooled between showings, so the
 * pool grows to the largest bundle shown so far.
 */
#include "rewards/icons/popup_tooltip_item_reward.h"

#include "data/rewards/offer_data.h"
#include "engine/ui/ui.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/popups/popup_tooltip.h"
#include "rewards/icons/item_reward.h"

// Empties the pool and the container together, so that entry i of the list and the icon at place i
// in the row start in step.
void PopupTooltipItemReward::OnCreate() {
    SingletonPopup::OnCreate();
    m_ListItemReward.clear();
    m_RewardContainer->DestroyChildren();
}

void PopupTooltipItemReward::ShowInfo(const Shared<OfferData>& bundle, Node& target) {
    Show();
    ShowReturnList(bundle, false, {});
    // The target's centre is taken on the screen and converted to the point's own space. The panel
    // then sits 60 units above it.
    objectCenter->SetPosition(Ui::ScreenToPosition(*objectCenter, Ui::ScreenRect(target).Center()));
    // The panel's width follows its icons, so the layout must be rebuilt after the fill and before
    // the edge check, which would otherwise measure the previous bundle's width.
    UiRect::RebuildLayout();
    AdjustPosition();
}

void PopupTooltipItemReward::ShowInfo(const Shared<OfferData>& bundle, Vec2 position) {
    Show();
    ShowReturnList(bundle, false, {});
    objectCenter->SetPosition(position);
    UiRect::RebuildLayout();
    AdjustPosition();
}

void PopupTooltipItemReward::ShowReturnList(const Shared<OfferData>& bundle, bool hideCount,
                                            Action<ItemReward&> click) {
    // Everything goes off first and the loop switches on what it needs: with five pooled icons and
    // three entries, the last two stay hidden.
    for (const Ref<ItemReward>& icon : m_ListItemReward) icon->GetNode().SetActive(false);
    std::vector<ItemRewardData> entries = OfferData::GetListItemRewardData(bundle);
    for (size_t i = 0; i < entries.size(); ++i) {
        // At most one icon is added per entry, always at the end, so the index below is in range.
        if (i == m_ListItemReward.size()) {
            m_ListItemReward.emplace_back(itemRewardPrefabs.Instantiate({.parent = &*m_RewardContainer}));
        }
        ItemReward& icon = *m_ListItemReward[i];
        icon.GetNode().SetActive(true);
        ItemRewardData& entry = entries[i];
        entry.hide_count = hideCount;
        if (entry.type == RewardType::skin) entry.random_item = bundle->EnableRandom;
        // Set on each fill, also when empty, because a pooled icon would otherwise keep the
        // handler of an earlier showing.
        icon.OnClickAction = click;
        icon.SetData(entry);
    }
}

void PopupTooltipItemReward::AdjustPosition() {
    KeepInsideLeftEdge(*itemInfo);
}

namespace {

using namespace kit;

void BuildPopupTooltipItemReward(PopupTooltipItemReward& popup) {
    popup.itemRewardPrefabs = Prefab<ItemReward>::Load(ItemReward::kTemplate);
    // The full-screen "Outside" view closes the tooltip on a tap, while the blocking panel keeps
    // taps on itself from reaching it.
    Hud(popup, {.order = static_cast<int>(PopupOrder::Noti) + 100},
        View("Outside").Cover().OnTap(popup, &PopupTooltipItemReward::Hide),
        View("Center")
            .Size(0, 0)
            .Over(Anchor::Center)
            .Into(popup.objectCenter)
            .Add(Panel(Row({.gap = 8}).Named("Rewards").Into(popup.m_RewardContainer))
                     .FitWidth()
                     .Named("Info")
                     .Blocking()
                     .At(Anchor::Bottom, {0, 60})
                     .Into(popup.itemInfo)));
}
GV_TEMPLATE(PopupTooltipItemReward::kTemplate, BuildPopupTooltipItemReward);

}  // namespace
