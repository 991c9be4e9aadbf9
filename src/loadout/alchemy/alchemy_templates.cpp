// The stone screens: the board with its six sockets, totals and perks; the stone detail; the list of stones for a
// socket; the stone merge; and the list of every stone.

#include "engine/animation/rig.h"
#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/alchemy/alchemy_helper.h"
#include "loadout/alchemy/alchemy_perk_item.h"
#include "loadout/alchemy/panel_alchemy_fuse.h"
#include "loadout/alchemy/panel_alchemy_item.h"
#include "loadout/alchemy/player_alchemy_ui.h"
#include "loadout/alchemy/popup_alchemy.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "loadout/alchemy/popup_equip_alchemy_stone.h"
#include "loadout/equipment/item_card_views.h"
#include "loadout/merge/fuse_views.h"
#include "rewards/slots/alchemy_slot_item.h"

using namespace kit;

namespace {

// Template of the stone view, shared by the board sockets, the detail picture, the rows of the
// choosing list and the cells of the stone list.
constexpr std::string_view kStone = "Prefabs/UI/Items/AlchemySlotItem";
// The width also sets the rig's zoom in Board: 520 / 5.6 is about 93 canvas units to a world unit,
// so 5.6 world units span the board. Changing the size moves the drawing but not the socket
// centres, which are fixed numbers.
constexpr float kBoardWidth = 520, kBoardHeight = 334;
// Side of a square socket. With centres 167 apart across and 158 apart down, neighbours keep gaps
// of 63 and 54, and the outermost edge, 167 + 52 = 219 from the middle, stays within the board's
// half width of 260.
constexpr float kSocket = 104;
// Socket centres on the board, from its middle: attack on top, health below, as the board's drawing has them.
constexpr Vec2 kSockets[] = {{-167, 79}, {0, 79}, {167, 79}, {-167, -79}, {0, -79}, {167, -79}};

// The reference gets the covering view, not the badge: the badge is a child named icon_notice that
// starts hidden and has to be switched on by itself.
View Dot(Ref<Node>& into) {
    return View("Dot").Cover().Add(Badge().Named("icon_notice").Hidden()).Into(into);
}

// A rig on the real clock under a stage `size` across whose origin is its middle; `zoom` canvas units a world unit.
View Stage(std::string_view name, std::string_view rig, Vec2 size, float zoom, Ref<Rig>& into) {
    // The lambda owns a copy of the rig's name, so it does not depend on the caller's characters
    // still being there when it runs. `into` is captured by reference and has to outlive the
    // build, which a field of the popup does. Half the height puts the origin in the middle: 167
    // for the board's 334.
    return Showcase(size, zoom, size.y * 0.5f).Named(name).Cover().Do([&into, rig = std::string(rig)](Node& show) {
        Rig& anim = show.Child(0).AddChild("Rig").Add<Rig>(rig);
        anim.m_Clock = Clock::Real;
        into = anim;
    });
}

// The index, 0 to 5, picks the slot type, the names and the centre together. Index 3 gives the
// slot type of value 3, the name Socket4 and the centre (-167, -79), the first health socket. The
// order of kSockets and the values of AlchemySlotType therefore have to stay in step.
View BoardSocket(int index, Ref<SlotAlchemy>& into, Ref<Node>& dot) {
    const auto type = static_cast<AlchemySlotType>(index);
    const std::string name = "Socket" + std::to_string(index + 1);
    // Type and name are captured by value because they are locals of this function; the two
    // references belong to the board component and are filled during the build.
    return Make<SlotAlchemy>([type, &into, &dot, name](SlotAlchemy& slot) {
               into = slot;
               slot.m_SlotType = type;
               // substr(6) cuts off the six letters of "Socket" and leaves the number, so Socket4
               // holds Stone4 and BtnChoose4. A prefix of another length would need another
               // offset. The stone starts hidden with the plus button in view, which is how an
               // empty socket looks.
               return Stack(Instance(kStone).Named("Stone" + name.substr(6)).Cover().Hidden().Into(slot.m_SlotItem),
                            IconButton("BtnChoose" + name.substr(6), icons::kPlus, Tone::Neutral)
                                .Size(72)
                                .OnTap(slot, &SlotAlchemy::OnClickEquipStone)
                                .Into(slot.m_ChooseAlchemyBtn),
                            Dot(dot))
                   .Size(kSocket);
           })
        .Named(name)
        .Over(Anchor::Center, kSockets[index]);
}

// Builds the board component and hands it to the popup, then fills the component's own references:
// the rig, the six sockets and their six notice dots.
View Board(PopupAlchemy& popup) {
    return Make<PlayerAlchemyUI>([&popup](PlayerAlchemyUI& board) {
               popup.playerAlchemyUI = board;
               // The helper sits on the board's own node; GetOrAdd takes one that is already there
               // instead of adding a second.
               board.alchemyHelper = board.GetNode().GetOrAdd<AlchemyHelper>();
               // The rig is added before the sockets so that it lies behind them. The calls pair
               // index and field by hand: 0 to 2 are the attack sockets, 3 to 5 the health
               // sockets.
               return View("BoardArea")
                   .Size(kBoardWidth, kBoardHeight)
                   .Add(Stage("Board", "UI/AlchemyBoard", {kBoardWidth, kBoardHeight}, kBoardWidth / 5.6f,
                              board.m_AlchemyAnim),
                        BoardSocket(0, board.atk_slot_1, board.dot_atk_1),
                        BoardSocket(1, board.atk_slot_2, board.dot_atk_2),
                        BoardSocket(2, board.atk_slot_3, board.dot_atk_3),
                        BoardSocket(3, board.hp_slot_1, board.dot_hp_1),
                        BoardSocket(4, board.hp_slot_2, board.dot_hp_2),
                        BoardSocket(5, board.hp_slot_3, board.dot_hp_3));
           })
        .Named("PlayerAlchemyUI");
}

// Makes one perk row without any text; AlchemyPerkItem::SetEquipmentPerk fills it in later.
View PerkRow() {
    return Make<AlchemyPerkItem>([](AlchemyPerkItem& row) {
               // Both sprites are loaded into the row up front, since SetEquipmentPerk chooses
               // between them and loads nothing itself.
               row.atkSprite = Sprite::Load("Images/UI/icon_atk");
               row.hpSprite = Sprite::Load("Images/UI/icon_hp");
               return Row({.gap = 10, .padding = {8, 2, 8, 2}}, Image().Size(28).Into(row.iconPerk),
                          Column({.gap = 0, .align = UiAlign::Start},
                                 Text().FontSize(font::kSmall).Outlined().Into(row.txtAlchemyName),
                                 Text().FontSize(font::kSmall).AlignLeft().Wrapped().FillWidth().Into(row.txtPerkDesc))
                              .Grow());
           })
        .Named("AlchemyPerkItem")
        .FillWidth();
}

// Just the number is bound to `into`; the icon stays as built. "+0" stands there until the popup
// writes a total.
View Total(std::string_view name, std::string_view icon, Ref<UiLabel>& into) {
    return Row({.gap = 8}, Image(icon).Size(36), Text("+0").Outlined().Named(name).Into(into));
}

// The perk rows get a container of their own beside the no-skill message in the same scroll, so
// rows can be added or cleared without touching the message.
void BuildPopupAlchemy(PopupAlchemy& popup) {
    // Serves as the prefab for perk rows: each call builds a new row under the given parent and
    // returns its component. It captures nothing, so it can be kept and called long after this
    // builder has returned.
    popup.m_PrefAlchemyPerkItem = [](Node& parent) { return PerkRow().Build(parent).Get<AlchemyPerkItem>(); };
    // The orders of the dialogs here rise with 640 for the board, 650 for the merge, 660 for the
    // list of every stone and 680 for the choice of a stone. A changed order has to keep its place
    // in that sequence.
    Dialog(popup, {.order = 640, .gap = 10, .width = 600},
           Heading("Alchemy").Localized("alchemy", LanguageCategory::Alchemy),
           CloseButton().OnTap(popup, &PopupAlchemy::Hide), Board(popup),
           Row({.gap = 40}, Total("TxtAtk", "Images/UI/icon_atk", popup.txtAtk),
               Total("TxtHp", "Images/UI/icon_hp", popup.txtHp)),
           Well(Scroll(Column({.gap = 4}).Named("PerkItemContainer").FillWidth().Into(popup.m_PerkItemContainer),
                       Paragraph("Socket a stone of Rare or better to gain its skill perks.")
                           .Localized("no_skill", LanguageCategory::Alchemy)
                           .FontSize(font::kSmall)
                           .Named("NoSkillMsg")
                           .Into(popup.m_NoSkillMsg)))
               .Height(220),
           Row({.gap = 14},
               Button("BtnMyStones", "My stones", Tone::Info)
                   .Localized("my_stones", LanguageCategory::Alchemy)
                   .Size(220, 80)
                   .OnTap(popup, &PopupAlchemy::OnClickMyStones),
               Button("BtnMergeStones", "Merge", Tone::Reward)
                   .Localized("merge", LanguageCategory::Equipment)
                   .Size(220, 80)
                   .Add(Badge().Named("icon_notice").Hidden())
                   .OnTap(popup, &PopupAlchemy::ClickMerge)
                   .Into(popup.m_MergeBtn)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
// Registers the builder under this path. The path is the key, so a change here has to be made
// wherever the popup is asked for as well.
GV_TEMPLATE("Prefabs/UI/Equipment/PopupAlchemy", BuildPopupAlchemy);

// The common item dialog gets the parts that are special to a stone: its picture, a line with the
// type's icon on a tinted circle, and the two actions. The buttons are bound one by one and as a
// row, so either one or the whole row can be hidden.
void BuildPopupAlchemyStoneDetail(PopupAlchemyStoneDetail& popup) {
    ItemCardViews::ItemDialog(
        popup, popup,
        {.close = CloseButton().OnTap(popup, &PopupAlchemyStoneDetail::ClickClose),
         .picture = Instance(kStone).Named("SlotItem").Size(150).Into(popup.slotItem),
         .facts = {Row({.gap = 6},
                       Stack(Tinted(shapes::kCircle, palette::kPanel).Cover().Into(popup.imgIconTypeBG),
                             Image().Size(26).Into(popup.imgIconType))
                           .Size(34),
                       Text().Named("TxtType").Into(popup.txtType))},
         .below = {Row({.gap = 14},
                       ItemCardViews::ActionButton("BtnUnEquip", "Unequip", "unequip", Tone::Neutral, popup,
                                                   &PopupAlchemyStoneDetail::ClickUnEquip)
                           .Into(popup.btnUnequip),
                       ItemCardViews::ActionButton("BtnReplace", "Replace", "replace", Tone::Confirm, popup,
                                                   &PopupAlchemyStoneDetail::ClickReplace)
                           .Add(Badge().Named("icon_notice").Hidden())
                           .Into(popup.btnReplace))
                       .Named("BtnLayout")
                       .Into(popup.m_BtnLayout)}});
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupAlchemyStoneDetail", BuildPopupAlchemyStoneDetail);

// `into` is a pointer because it may be null: the row for the current stone is bound to a field of
// the popup, while list rows are returned to whoever builds them and need no field.
View EquipRow(std::string_view name, Ref<AlchemyEquipmentItem>* into) {
    return Make<AlchemyEquipmentItem>([into](AlchemyEquipmentItem& row) {
               if (into) *into = row;
               // The row holds both the equip button and the "Equipped" text, which starts hidden;
               // both are bound so that the row can show one in place of the other.
               return Card(
                   Row({.gap = 12, .padding = {10, 6, 10, 6}}, Instance(kStone).Size(88).Into(row.alchemySlotItem),
                       Column({.gap = 4, .align = UiAlign::Start}, Text().Into(row.txtName),
                              Row({.gap = 6}, Image().Size(28).Into(row.iconStat), Text("0").Into(row.txtMainStat)))
                           .Grow(),
                       Button("BtnEquip", "Equip", Tone::Confirm)
                           .Size(140, 68)
                           .OnTap(row, &AlchemyEquipmentItem::OnClickEquipBtn)
                           .Into(row.m_EquipBtn),
                       Text("Equipped")
                           .Localized("equipped", LanguageCategory::Alchemy)
                           .Outlined()
                           .TextColor(palette::kGood)
                           .Named("TxtEquipped")
                           .Hidden()
                           .Into(row.m_EquippedText)));
           })
        .Named(name)
        .FillWidth();
}

void BuildPopupEquipAlchemyStone(PopupEquipAlchemyStone& popup) {
    // Builds a list row on demand. The null pointer leaves the popup's fields alone, so a new row
    // cannot replace m_CurrentAlchemyStone.
    popup.m_AlchemyEquipItemPref = [](Node& parent) {
        return EquipRow("AlchemyEquipItem", nullptr).Build(parent).Get<AlchemyEquipmentItem>();
    };
    // The current stone has its own container above the scroll, hidden at first, so that an empty
    // socket leaves no blank row. The stones to choose from go into the scrolling container below.
    Dialog(popup, {.order = 680, .gap = 10, .width = 600},
           Heading("Choose a stone").Localized("choose_stone", LanguageCategory::Alchemy),
           CloseButton().OnTap(popup, &PopupEquipAlchemyStone::ClickClose),
           Column({.gap = 4}, EquipRow("CurrentStone", &popup.m_CurrentAlchemyStone))
               .Named("CurrentContainer")
               .FillWidth()
               .Hidden()
               .Into(popup.m_CurrentContainer),
           Well(Scroll(Column({.gap = 8}).Named("CanEquipContainer").FillWidth().Into(popup.m_CanEquipContainer)))
               .Height(560));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupEquipAlchemyStone", BuildPopupEquipAlchemyStone);

// Side of a pick and of the merge result; the positions in the cauldron are worked out for it.
constexpr float kPick = 104;

// The socket frame is a separate view under the pick and stays in sight while the pick is hidden,
// which is how an empty place looks. The picks share the list listFuseSlot, which the panel reads
// by position, so entry i has to be the view of pick i.
View FusePick(int index, PanelAlchemyFuse& panel) {
    return Stack(Socket().Cover(), FuseViews::Pick<AlchemyStoneModel>("Pick" + std::to_string(index + 1), kPick)
                                       .Cover()
                                       .Hidden()
                                       .Into(panel.listFuseSlot))
        .Size(kPick);
}

// In the cauldron the two lower picks take 104 + 150 + 104 = 358 across, which puts their centres
// 127 to either side. The result lies between them at the same height with 23 free on each side,
// and the third pick's lower edge, 70 - 52 = 18, clears the result's upper edge at -10. Both merge
// buttons start hidden until the panel's UpdateButtonStatus decides on them. The blocker comes
// last and covers the dialog; the panel shows it while the merge animation plays.
void BuildPanelAlchemyFuse(PanelAlchemyFuse& panel) {
    Dialog(panel, {.order = 650, .gap = 10, .width = 600},
           Heading("Merge stones").Localized("merge_stones", LanguageCategory::Alchemy),
           CloseButton().OnTap(panel, &PanelAlchemyFuse::Hide),
           View("Cauldron")
               .Size(520, 250)
               .Add(Stage("AlchemyAnimation", "UI/AlchemyFuse", {250, 250}, 96, panel.m_AlchemyAnimation)
                        .Over(Anchor::Center, {0, 0})
                        .Size(250),
                    Row({.gap = 150}, FusePick(0, panel), FusePick(1, panel)).Over(Anchor::Center, {0, -62}),
                    Stack(FusePick(2, panel)).Over(Anchor::Center, {0, 70}),
                    Stack(Socket().Cover(), FuseViews::Pick<AlchemyStoneModel>("Result", kPick)
                                                .Cover()
                                                .Hidden()
                                                .Into(panel.result_alchemy_stone))
                        .Size(kPick)
                        .Over(Anchor::Center, {0, -62})),
           Paragraph("Pick three identical stones.")
               .Localized("merge_guide", LanguageCategory::Alchemy)
               .FontSize(font::kSmall)
               .TextColor(palette::kGold)
               .Named("TxtNewAbility")
               .Into(panel.txtNewAbility),
           Well(FuseViews::Grid<AlchemyStoneModel>(panel.alchemyItemFuseAdapter, 4, 100)).Height(480),
           Row({.gap = 14},
               Button("BtnMergeAll", "Merge all", Tone::Info)
                   .Localized("merge_all", LanguageCategory::Equipment)
                   .Size(220, 80)
                   .OnTap(panel, &PanelAlchemyFuse::ClickFuseAll)
                   .Hidden()
                   .Into(panel.btnMergeAll),
               Button("BtnFuse", "Merge", Tone::Reward)
                   .Localized("merge", LanguageCategory::Equipment)
                   .Size(220, 80)
                   .OnTap(panel, &PanelAlchemyFuse::ClickFuse)
                   .Hidden()
                   .Into(panel.btnFuse)),
           View("UIBlocker").Cover().Blocking().Hidden().Into(panel.m_UIBlocker));
    panel.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PanelAlchemyFuse", BuildPanelAlchemyFuse);

// The guide text starts hidden and shares its row with the sort button. The button's Into names
// the child "Label", so txtSort refers to the text on the button and not to the button, and the
// panel can rewrite it.
void BuildPanelAlchemyItem(PanelAlchemyItem& panel) {
    Dialog(panel, {.order = 660, .gap = 10, .width = 600},
           Heading("My stones").Localized("my_stones", LanguageCategory::Alchemy),
           CloseButton().OnTap(panel, &PanelAlchemyItem::Hide),
           Row({.gap = 10},
               Paragraph("No stones yet: chests and the shop give them.")
                   .Localized("no_stones", LanguageCategory::Alchemy)
                   .FontSize(font::kSmall)
                   .Named("TxtGuide")
                   .Hidden()
                   .Into(panel.txtGuide)
                   .Grow(),
               SmallButton("BtnSort", "By Rarity", Tone::Neutral)
                   .Localized("by_rarity", LanguageCategory::Equipment)
                   .OnTap(panel, &PanelAlchemyItem::ClickSort)
                   .Into(panel.txtSort, "Label")),
           Well(Make<AlchemySlotItemGridAdapter>([&panel](AlchemySlotItemGridAdapter& grid) {
                    // The adapter is bound to the panel here and gets its own list just below. The
                    // panel's m_Container is bound to the same node as the adapter.
                    panel.m_AlchemyListAdapter = grid;
                    // Four lanes need 4 x 110 + 3 x 12 + 2 x 10 = 496 across, which fits the
                    // dialog's 600. The list asks for a cell's content through m_OnFill, so the
                    // adapter's UpdateCellViewsHolder draws the stones and the cells are built
                    // blank.
                    return List({.size = {110, 110}, .lanes = 4, .gap = 12, .padding = 10}, Instance(kStone).Size(110))
                        .Into(grid.m_List)
                        .On(&UiList::m_OnFill, grid, &AlchemySlotItemGridAdapter::UpdateCellViewsHolder);
                })
                    .Named("AlchemyList")
                    .FillWidth()
                    .Grow()
                    .Into(panel.m_Container))
               .Height(640));
    panel.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PanelAlchemyItem", BuildPanelAlchemyItem);

}  // namespace
