/*
 * Lays out the frame that the item close-ups share and ties its labels, icons and holders to the
 * card's fields as it builds them. ItemDialog sets the caller's parts at fixed places around the
 * title, the main stat and the perk well, while PerkLine supplies the lines of that well and
 * enters each in the card's m_PerkLines, where the card finds them afterwards.
 */
#include "loadout/equipment/item_card_views.h"

#include "foundation/popups/popup_order.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/equipment/item_card.h"

using namespace kit;

namespace {

constexpr int kPerkLines = 6;

// The picture and the lock share one Stack, so the lock lies over the perk's icon. A line starts
// hidden and stays so until the card shows it. The builder holds the card by reference, so the
// card must still exist when it runs.
View PerkLine(ItemCard& card) {
    return Make<EquipmentPerkItem>([&card](EquipmentPerkItem& line) {
               card.m_PerkLines.push_back(line);
               line.spriteCircle = Sprite::Load("kit/circle");
               return Row({.gap = 10, .padding = {8, 2, 8, 2}},
                          Stack(Image().Size(26).Into(line.iconPerk), Icon(icons::kLock, 22).Into(line.iconLock)),
                          Text().FontSize(font::kSmall).AlignLeft().Grow().Wrapped().Into(line.txtPerkDesc));
           })
        .Named("PerkLine")
        .FillWidth()
        .Hidden();
}

}  // namespace

namespace ItemCardViews {

void ItemDialog(ScreenRoot root, ItemCard& card, const Parts& parts) {
    Dialog(root, {.order = 700, .gap = 12}, Heading().Into(card.txtName).IntoBackground(card.TitleBg), parts.close,
           parts.above,
           Row({.gap = 18}, parts.picture,
               Column({.gap = 6, .align = UiAlign::Start}, Text().Outlined().Named("TxtRarity").Into(card.txtRarity),
                      parts.facts,
                      Row({.gap = 6}, Image().Size(30).Into(card.iconStat),
                          Text("0").Outlined().Named("TxtMainStat").Into(card.txtMainStat)))
                   .Grow()),
           parts.story,
           Well(Column({.gap = 2}, Times(kPerkLines, PerkLine(card)))).Named("StatHolder").Into(card.statHolder),
           parts.below);
    root.node.Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace ItemCardViews
