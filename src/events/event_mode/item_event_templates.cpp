// The world event's card with its achievement and shard-run rows, and the notice that an event is over.

#include "engine/scene/prefab.h"
#include "events/event_mode/item_event.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Shard icons are drawn larger than achievement rewards, which stand in a row of their own under a
// separate heading.
constexpr float kRewardSize = 96;
constexpr float kAchievementSize = 72;

// Starts hidden and binds its node to the row's imgCheck, through which SetAchievement,
// DoAnimReward and SetCheck switch it. It is meant for a Stack, where it lies over the lower right
// corner of the icon.
View CheckMark(Ref<Node>& into) {
    return Icon(icons::kCheck, 36).At(Anchor::BottomRight, {4, -4}).Named("ImgCheck").Hidden().Into(into);
}

// The reward is a full ItemReward instance and not a plain icon, because the row passes it to
// OfferMgr and later reads the kind and count for the flight from its data.
void BuildEventAchievement(EventAchievement& row) {
    Compose(row,
            Column({.gap = 4},
                   Stack(Instance(ItemReward::kTemplate).Named("Reward").Size(kAchievementSize).Into(row.itemReward),
                         CheckMark(row.imgCheck)),
                   Caption().Named("TxtTitle").Into(row.txtTitle))
                .Named("EventAchievement"));
}
// Ties the builder to the same kTemplate constant that BuildItemEvent loads, so the path is
// written in one place.
GV_TEMPLATE(EventAchievement::kTemplate, BuildEventAchievement);

// The slot's inner Icon is bound rather than the slot, so SetShard changes the picture and leaves
// the frame alone.
void BuildEventShardRun(EventShardRun& row) {
    Compose(row,
            Column({.gap = 4},
                   Stack(Slot(Tone::Reward).Size(kRewardSize).Into(row.iconShard, "Icon"), CheckMark(row.imgCheck)),
                   Caption().Named("TxtMax").Into(row.txtMax))
                .Named("EventShardRun"));
}
GV_TEMPLATE(EventShardRun::kTemplate, BuildEventShardRun);

// The name grows to take the free width, which pushes the clock to the far end. Binding the
// counter's Label lets UpdateTimeStart change the text without touching the clock icon.
View Header(ItemEvent& card) {
    return Row({.gap = 10}, Title().Named("TxtName").AlignLeft().Grow().Into(card.txtName),
               Counter(icons::kClock).Named("TxtTimeStart").Into(card.txtTimeStart, "Label"));
}

// The icon has no picture until UpdateHeroType sets the element's. The row itself is bound as
// well, so that icon and text hide together when there is no hint.
View HeroHint(ItemEvent& card) {
    return Row({.gap = 8}, Icon({}, 40).Named("ImgElementType").Into(card.imgElementType),
               Caption().Named("TxtHeroType").AlignLeft().Into(card.txtHeroType))
        .Named("LayoutEnemyVulnerability")
        .Into(card.layoutEnemyVulnerability);
}

// The button is given no text of its own, since its label is bound as txtDifficult and
// UpdateEventDiff writes the current difficulty there. The spacer keeps the stamina cost at the
// far end.
View Difficulty(ItemEvent& card) {
    return Row({.gap = 12},
               SmallButton("BtnDifficult", {}, Tone::Info)
                   .Add(Icon(icons::kSword, 28))
                   .OnTap(card, &ItemEvent::ClickEventDifficult)
                   .Into(card.txtDifficult),
               Spacer().Grow(), Counter(icons::kStamina).Named("TxtStamina").Into(card.txtStamina, "Label"));
}

// The play button and the tag share the end of the row, and UpdateDailyCap shows exactly one of
// them. The tag starts hidden so that both are not seen before the first refresh.
View Bottom(ItemEvent& card) {
    return Row({.gap = 12}, Caption().Named("TxtDailyCap").AlignLeft().Grow().Into(card.txtDailyCap),
               Button("BtnPlay", "Play", Tone::Confirm)
                   .Localized("play", LanguageCategory::Common)
                   .OnTap(card, &ItemEvent::ClickPlay)
                   .Into(card.layoutBtnPlay),
               Tag("Come back tomorrow", Tone::Neutral)
                   .Localized("event_max_try", LanguageCategory::Default)
                   .Named("LayoutMaxTry")
                   .Hidden()
                   .Into(card.layoutMaxTry))
        .Named("UiBottom")
        .FillWidth()
        .Into(card.uiBottom);
}

// Stands in for the UiBottom row when no runs are left but a recharge is. It starts hidden because
// UiBottom starts visible.
View BottomRecharge(ItemEvent& card) {
    return Row({.gap = 12}, Caption().Named("TxtRecharge").AlignLeft().Grow().Into(card.txtRecharge),
               Button("BtnRecharge", Tone::Reward, Icon(icons::kReroll, 32),
                      Price(icons::kRuby).Named("TxtRechargePrice").Into(card.txtRechargePrice, "Label"))
                   .OnTap(card, &ItemEvent::ClickRecharge))
        .Named("UiBottomRecharge")
        .FillWidth()
        .Hidden()
        .Into(card.uiBottomRecharge);
}

// Shown along with BgLock, and in place of the two other bottom rows, while the event is outside
// its time window.
View BottomLock(ItemEvent& card) {
    return Row({.gap = 8}, Icon(icons::kLock, 36),
               Caption("Not open yet").Localized("event_locked", LanguageCategory::Default))
        .Named("BottomLock")
        .Hidden()
        .Into(card.bottomLock);
}

// The three bottom rows all belong to the column, and UpdateTimeStart and UpdateDailyCap between
// them leave one visible: play, recharge or lock. BgLock is added to the card itself and not to
// the column, so it covers the content instead of taking up a place below it.
void BuildItemEvent(ItemEvent& card) {
    Compose(
        card,
        Card(Column({.gap = 10, .align = UiAlign::Start}, Header(card),
                    Paragraph().Named("TxtDesc").AlignLeft().Into(card.txtDesc), HeroHint(card), Difficulty(card),
                    Caption("Rewards").Localized("event_rewards", LanguageCategory::Default),
                    Row({.gap = 8}).Named("PRewardHolder").FillWidth().Into(card.pRewardHolder),
                    Column({.gap = 6, .align = UiAlign::Start},
                           Caption("Room rewards").Localized("event_room_rewards", LanguageCategory::Default),
                           Row({.gap = 12}).Named("AchievementHolder").Into(card.achievementHolder))
                        .Named("AchievementLayout")
                        .Into(card.achievementLayout),
                    Bottom(card), BottomRecharge(card), BottomLock(card)))
            .Add(
                Tinted(shapes::kRounded, Color::Hex(0x1e102e, 0.5f)).Cover().Named("BgLock").Hidden().Into(card.bgLock))
            .Named("ItemEvent")
            .FillWidth());
    // AddShardRun and SetEventAchievement leave out their rows while these prefabs are empty, so
    // they are loaded as part of building the card, before SetEvent can run.
    card.achievementTemplate = Prefab<EventAchievement>::Load(EventAchievement::kTemplate);
    card.shardRunTemplate = Prefab<EventShardRun>::Load(EventShardRun::kTemplate);
}
GV_TEMPLATE(ItemEvent::kTemplate, BuildItemEvent);

// The popup order is given twice, as a number to the dialog and as the enum to the
// PopupOrderController, so a change to one has to be made to the other.
void BuildPopupRefundEvent(PopupRefundEvent& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Event over", Tone::Info).Localized("event_refund_title", LanguageCategory::Default),
           Paragraph("This event has closed. It opens again on its next dates.")
               .Localized("event_refund_msg", LanguageCategory::Default),
           Button("BtnOk", "OK", Tone::Confirm).OnTap(popup, &PopupRefundEvent::ClickOk));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupRefundEvent::kTemplate, BuildPopupRefundEvent);

}  // namespace
