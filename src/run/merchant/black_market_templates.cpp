// The black market: the perk offer's level bar, cards and rerolls, with the merchant's goods and the player's gold and
// rubies above the cards, and a way out. The goods take the place of the rows of perks owned, whose cards say already
// whether each perk is new or levels up.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/button_keys.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "run/merchant/merchant_item.h"
#include "run/merchant/popup_black_market.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/perk_offer_views.h"
#include "run/popups/perks/perk_views.h"
#include "shop/widgets/money_panel.h"

using namespace kit;

namespace {

constexpr float kGood = 160, kGoodPicture = 160;
constexpr float kGoodInside = kGood - 32;  // within the card's own margins
constexpr float kBuyHeight = 72;           // the price a shade smaller than a button's text, so that four figures fit
// The header holds a long name on two lines, as "Veneno de Serpente".
constexpr float kPerkHeader = 52, kPerkPicture = 72, kPerkGap = 6, kStar = 22;
constexpr float kStone = 34, kStoneDrawn = 104;                         // an alchemy slot is drawn 104 across
constexpr float kPartnerScale = 0.8f;                                   // a partner's frame is 40 across
constexpr float kTopRowTop = 18, kTopRowHeight = 68, kTopRowSide = 16;  // the heads-up display's pause row
constexpr float kHudTop = 130;                                          // down to the foot of its experience bar

View Ground(std::string_view name, Tone tone, Ref<Node>& field) {
    return Slot(tone).Named(name).Cover().Hidden().Into(field);
}

// A perk among the goods, the size of the others: the name over the picture and the stars, with the stone that backs
// it small in the corner and the partners it evolves with over the picture's other corner. The level text and the info
// panel of a full card stay hidden.
void BuildMerchantPerk(ItemPerk& card) {
    const View header = PerkViews::CardHeader(kPerkHeader, font::kSmall, 2, card.m_ActiveHeader, card.m_PassiveHeader,
                                              card.m_SuperHeader, card.m_LbPerkName);
    const View picture = View("Picture")
                             .Size(kPerkPicture)
                             .Add(Ground("ActiveGradient", Tone::Info, card.m_ActiveGradient),
                                  Ground("PassiveGradient", Tone::Confirm, card.m_PassiveGradient),
                                  Ground("SuperGradient", Tone::Danger, card.m_SuperGradient),
                                  Image().Named("ImgMask").Cover(10).Into(card.m_ImgMask),
                                  Tag("NEW", Tone::Reward)
                                      .Localized("perk_new", LanguageCategory::Perk)
                                      .Named("New")
                                      .Over(Anchor::BottomRight, {-10, 8})
                                      .Hidden()
                                      .Into(card.m_NewPerkText),
                                  Tag("LV UP", Tone::Confirm)
                                      .Named("LvUp")
                                      .Over(Anchor::BottomRight, {-14, 8})
                                      .Hidden()
                                      .Into(card.m_LvUpText));
    // The stone that backs the perk, small in the corner beside the picture.
    const View stone = View("Alchemy")
                           .Size(kStone)
                           .At(Anchor::TopLeft, {0, -kPerkHeader - 2})
                           .Hidden()
                           .Into(card.m_SlotAlchemyOBJ)
                           .Add(Instance("Prefabs/UI/Items/AlchemySlotItem")
                                    .Scale(kStone / kStoneDrawn)
                                    .At(Anchor::Center)
                                    .Into(card.m_AlchemySlotItem));
    const View stars =
        Stack(PerkViews::StarRows(card.m_ActiveStars, card.m_InactiveStarContainer, card.m_ActiveStarContainer, kStar),
              Stars(5, 5, kStar).Named("Evolved").Hidden().Into(card.m_SuperStarContainer));
    Compose(
        card,
        View("MerchantPerk")
            .Size(kGoodInside, kGoodPicture)
            .With<AnimShowUI>()
            .Into(card.m_AnimUI)
            .Add(View("PerkBG")
                     .Cover()
                     .Into(card.m_PerkBG)
                     .Add(picture.At(Anchor::Top, {0, -kPerkHeader - kPerkGap}),
                          View("Stars").Size(5 * kStar + 4, kStar).Add(stars).At(Anchor::Bottom, {0, 4}), stone, header,
                          View("LevelInfo").Cover().Hidden().Add(Text().Named("Level").Cover().Into(card.m_LbPerkInfo)),
                          // What a passive evolves with, over the picture's top right corner.
                          Column({.gap = 2})
                              .Named("Partners")
                              .Scale(kPartnerScale)
                              .At(Anchor::TopRight, {0, -kPerkHeader - kPerkGap})
                              .Hidden()
                              .Into(card.m_EvoContainer)),
                 View("Info").Cover().Hidden().Into(card.m_PerkInfoHolder),
                 View("Dim").Cover().Hidden().Into(card.m_DisablePanel)));
    card.m_EvoImgPrefab = Prefab<>::Find(PerkViews::kPartnerTemplate);
    if (card.m_AlchemySlotItem->itemButton) card.m_AlchemySlotItem->itemButton->SetEnabled(false);
}
GV_TEMPLATE(MerchantItem::kPerkTemplate, BuildMerchantPerk);

// The good in a square, its count in the corner, and the price on the buy button under it.
void BuildMerchantItem(MerchantItem& item) {
    Compose(
        item,
        Card(Column({.gap = 8, .padding = {0, 10, 0, 10}},
                    Stack(Instance("Prefabs/UI/Items/BasicSlotItem").Size(110).Hidden().Into(item.slotItem),
                          Icon("", 96).Hidden().Into(item.equipmentMaterial),
                          Instance(MerchantItem::kPerkTemplate).Hidden().Into(item.itemPerk),
                          Text()
                              .FontSize(font::kSmall)
                              .Outlined()
                              .Named("Count")
                              .Over(Anchor::BottomRight, {-14, 12})
                              .Into(item.txtCount))
                        .Size(kGoodInside, kGoodPicture),
                    // The buy button spans the card, so that the price reads whole beside its currency.
                    Button("BtnBuy", Tone::Confirm,
                           Stack(Icon(icons::kGold, 30).Named("gold"), Icon(icons::kRuby, 30).Named("ruby").Hidden())
                               .Named("Currency")
                               .Into(item.priceIcon),
                           Text("0").FontSize(font::kSmall + 4).Named("Price").Into(item.txtPrice))
                        .FillWidth()
                        .MinSize(0, kBuyHeight)
                        .Padding({8, 6, 8, 12})
                        .IntoBackground(item.btnBuyImage)
                        .OnTap(item, &MerchantItem::Click)
                        .With<SpendingButton>()))
            .Named("Good")
            .Width(kGood));
}
GV_TEMPLATE(MerchantItem::kTemplate, BuildMerchantItem);

void BuildPopupBlackMarket(PopupBlackMarket& popup) {
    popup.prefab_MerchantItem = Prefab<MerchantItem>::Load(MerchantItem::kTemplate);
    Popup(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
          // The column centres below the heads-up display's top rows, which the wallet and the level bar cover.
          Spacer(kHudTop),
          // The wallet and the way out take the pause row's place at the top, above the level bar.
          Row({.gap = 12}, Make<MoneyPanel>(&MoneyPanel::Describe).Into(popup.moneyPanel), Spacer(),
              IconButton("BtnClose", icons::kClose, Tone::Danger)
                  .OnTap(popup, &PopupPerk::Hide)
                  .With<Utils::BackButton>())
              .FillWidth(kTopRowSide)
              .Height(kTopRowHeight)
              .At(Anchor::Top, {0, -kTopRowTop}),
          Ribbon("Black market", Tone::Magic).Localized("black_market", LanguageCategory::Ingame),
          Row({.gap = 10}).Named("Goods").Into(popup.itemListHolder), PerkOfferViews::Cards(popup),
          Row({.gap = 16}, Row(PerkOfferViews::Rerolls(popup)).Named("RerollHolder").Into(popup.showBtnHolder),
              PerkOfferViews::InfoButton(popup)));
    PerkOfferViews::AddLevelBar(popup);
    popup.rectGold = popup.moneyPanel->GetNode().FindDescendant("Gold");
    popup.rectRuby = popup.moneyPanel->GetNode().FindDescendant("Ruby");
    popup.rectStamina = popup.moneyPanel->GetNode().FindDescendant("Stamina");
    popup.rectEXP = popup.m_TextLevel->GetNode().Parent();
}
GV_TEMPLATE(PopupBlackMarket::kTemplate, BuildPopupBlackMarket);

}  // namespace
