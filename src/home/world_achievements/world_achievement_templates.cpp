// The chapter chests: the ladder of chests with its goal, rewards and claim buttons; one chest on it; and a goal as a
// row of its own.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "home/world_achievements/item_world_achievement.h"
#include "home/world_achievements/popup_world_achievement.h"
#include "home/world_achievements/world_achievement.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

// Wide enough for the outermost chests: a card 150 wide at half size reaches 37.5 past its centre,
// so one at 232 ends at 269.5, just inside the half width of 270.
constexpr Vec2 kLadderSize{540, 230};

// Where the chests stand on the ladder, and how big: one leaving on the left, the previous, the current, the next,
// one arriving on the right.
struct LadderSlot {
    // Measured from the middle of the ladder, since the markers are anchored there.
    float x;
    float scale;
};
constexpr float kBeside = 0.85f;
// The order is that of listRect. The array takes its length from the popup's kSlots, so raising
// that number without adding an entry here leaves a slot of zeros: a chest in the middle at scale
// 0. The neighbours stand clear of the current chest: its edge is at 75, and theirs begins at 150
// - 63.75 = 86.25.
constexpr LadderSlot kSlots[PopupWorldAchievement::kSlots] = {
    {-232, 0.5f}, {-150, kBeside}, {0, 1}, {150, kBeside}, {232, 0.5f}};
// A chest beside the current one still reads at the look's least size.
constexpr float kChestText = font::kLeast / kBeside;

// Makes an empty node for every slot, which carries the position and scale of a chest standing
// there. They are appended from left to right, so listRect[i] matches kSlots[i]; the popup must
// come with an empty listRect for that to hold.
void AddSlotMarkers(PopupWorldAchievement& popup) {
    for (int i = 0; i < PopupWorldAchievement::kSlots; ++i) {
        Node& marker = Node::Create("Slot" + std::to_string(i), &*popup.flagHolder);
        UiRect& rect = UiRect::Of(marker);
        // The marker keeps the place given below instead of being arranged by its parent.
        rect.SetIgnoresLayout(true);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({kSlots[i].x, 0});
        marker.SetLocalScale(kSlots[i].scale);
        popup.listRect.emplace_back(marker);
    }
}

// One chest of the ladder, built at full size; the slot's scale shrinks the whole card, texts
// included. That is why both captions use the enlarged kChestText: at 0.85 they come out at
// exactly the least size, and they fall below it only towards the two outer slots.
void BuildItemWorldAchievement(ItemWorldAchievement& item) {
    Compose(item,
            Card(Caption().FontSize(kChestText).Named("LbChapter").Into(item.txtChapter), Icon("Rewards/Chest", 96),
                 Tag("", Tone::Info).FontSize(kChestText).Named("LbTime").Into(item.txtTime))
                .Named("ItemWorldAchievement")
                .Size(150, 196));
}
GV_TEMPLATE(ItemWorldAchievement::kTemplate, BuildItemWorldAchievement);

// Lays out the dialog from top to bottom and hands the popup a reference to each part it has to
// change later. The text for an empty ladder starts hidden because it takes the place of the
// chests, goal and rewards rather than joining them.
void BuildPopupWorldAchievement(PopupWorldAchievement& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
           Heading("Chapter chests").Localized("chapter_chest", LanguageCategory::Home),
           CloseButton().OnTap(popup, &PopupWorldAchievement::Hide),
           Stack(Tinted(shapes::kPill, palette::kPanel).Size(500, 16),
                 View("FlagHolder").Size(kLadderSize.x, kLadderSize.y).Into(popup.flagHolder))
               .Named("FlagGroup")
               .Into(popup.m_FlagHolder),
           Paragraph().Named("LbDesc").Into(popup.txtDesc),
           Make<GachaBoxItem>([&popup](GachaBoxItem& preview) {
               // Two references are filled here: the popup gets the preview component, and the
               // preview gets the row that will hold its reward icons.
               popup.gachaBoxItem = preview;
               return Well(Row({.gap = 8}).Named("Preview").Height(110).Into(preview.layoutHolder));
           }).Into(popup.m_Rewards),
           Paragraph("Every chest is open. New ones come with the next world.")
               .Localized("world_achieve_full", LanguageCategory::Home)
               .Named("LbFull")
               .Hidden()
               .Into(popup.m_FullText),
           Row({.gap = 16},
               Button("BtnClaim", "Claim")
                   .Localized("claim", LanguageCategory::Common)
                   .IntoBackground(popup.btnClaim)
                   .OnTap(popup, &PopupWorldAchievement::ClickClaim)
                   .Into(popup.m_BtnClaim),
               Button("BtnClaimX2", Tone::Reward, Icon(icons::kVideo, 40), Text("x2"))
                   .OnTap(popup, &PopupWorldAchievement::ClickClaimX2)
                   .Into(popup.m_DoubleRewardAdBtn)));
    // Has to follow the dialog's layout: the markers are made as children of flagHolder, which is
    // filled in there.
    AddSlotMarkers(popup);
    // The same order as in the dialog's options above; a change to one belongs in the other too.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupWorldAchievement::kTemplate, BuildPopupWorldAchievement);

// The row's parts match the states that UpdateUI switches between. The button and the check mark
// share one stack, since at most one of them shows at a time. The three captions of the progress,
// such as "7", "/" and "10", sit in one layout so that they vanish together. A tap on the button
// only runs the row's collectAction; the claim itself is up to whoever sets it.
void BuildWorldAchievement(WorldAchievement& row) {
    Compose(row, Card(Row({.gap = 12}, Make<GachaBoxItem>([&row](GachaBoxItem& preview) {
                              row.gachaBoxItem = preview;
                              return Row({.gap = 4}).Named("Preview").Scale(0.75f).Into(preview.layoutHolder);
                          }),
                          Column({.gap = 6, .align = UiAlign::Start}, Text().Named("LbDesc").Into(row.txtDesc),
                                 Bar(Tone::Reward, 0).With<FillBar>().Into(row.fillBar),
                                 Row({.gap = 2}, Caption().Named("LbProgress").Into(row.txtProgress), Caption("/"),
                                     Caption().Named("LbValue").Into(row.txtValue))
                                     .Into(row.layoutProgress))
                              .Grow(),
                          Stack(SmallButton("BtnCollect", "Collect")
                                    .Localized("collect", LanguageCategory::Common)
                                    .OnTap(row, &WorldAchievement::ClickCollect)
                                    .Into(row.btnCollect),
                                Icon(icons::kCheck, 48).Named("Collected").Hidden().Into(row.layoutCollected))))
                     .Named("WorldAchievement")
                     .FillWidth());
}
GV_TEMPLATE(WorldAchievement::kTemplate, BuildWorldAchievement);

}  // namespace
