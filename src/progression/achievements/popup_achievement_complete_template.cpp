// The banner that drops in over the top of the screen: a ribbon and one ticked line for each achievement.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "progression/achievements/popup_achievement_complete.h"

using namespace kit;

namespace {

// Into stores the label in item.txt, which SetAchievement writes to, so the line has no text until
// then.
void BuildAchievementCompleteItem(AchievementCompleteItem& item) {
    Compose(item, Row({.gap = 10}, Icon(icons::kCheck, 34), Text().FontSize(font::kBody).Into(item.txt))
                      .Named("AchievementCompleteItem"));
}
GV_TEMPLATE(AchievementCompleteItem::kTemplate, BuildAchievementCompleteItem);

// Into ties the "Content" column to m_Content, the node that Show empties and fills. The heading
// lies outside that column and so survives each refill.
void BuildPopupAchievementComplete(PopupAchievementComplete& popup) {
    Hud(popup, {.order = static_cast<int>(PopupOrder::Noti)},
        Panel(Heading("Task complete!").Localized("achievement_complete", LanguageCategory::Default),
              Column({.gap = 8, .align = UiAlign::Start}).Named("Content").Into(popup.m_Content))
            .Width(440)
            .Padding({24, 44, 24, 16})
            .Named("Banner")
            .PopIn()
            .At(Anchor::Top, {0, -150}));
    // Show instantiates its lines from this prefab, so it must be loaded before the first call.
    // Its path is the one registered for the line above.
    popup.m_ItemTemplate = Prefab<AchievementCompleteItem>::Load(AchievementCompleteItem::kTemplate);
    // Uses the same order as the Hud call; a change to one belongs in both.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}
GV_TEMPLATE(PopupAchievementComplete::kTemplate, BuildPopupAchievementComplete);

}  // namespace
