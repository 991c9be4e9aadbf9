// The ad boost's popup: the featured card that the advert spins, the list of every boost there is, and the spin and
// claim buttons.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/offers/item_ad_boost.h"
#include "run/offers/popup_ad_boost.h"

using namespace kit;

namespace {

constexpr float kPicture = 88;
constexpr float kNameHeight = 52;  // two lines of a card's name

// A window onto the picture, which a spin runs down from above; a question mark covers it while the boost is hidden.
void BuildItemAdBoost(ItemAdBoost& card) {
    Compose(
        card,
        Column(
            {.gap = 6},
            Stack(Tinted(shapes::kRounded, palette::kInk).Cover(),
                  Image().Size(kPicture).Over(Anchor::Center).Named("Picture").Into(card.imgBoost),
                  Stack(Tinted(shapes::kRounded, palette::kPanel).Cover(), Title("?").FontSize(font::kHuge).Outlined())
                      .Cover()
                      .Named("Unknown")
                      .Into(card.m_UnknowHolder))
                .Size(kPicture + 20)
                .Clipped(),
            // A long name, as "Armadura 3", takes a second line rather than an ellipsis; every card
            // keeps room for two, so that the pictures of a row stay in line.
            Text().FontSize(font::kSmall).Outlined().Wrapped().Height(kNameHeight).Named("Name").Into(card.txtName)));
}
GV_TEMPLATE(PopupAdBoost::kRowTemplate, BuildItemAdBoost);

void BuildPopupAdBoost(PopupAdBoost& popup) {
    popup.m_PrefabAdBoost = Prefab<ItemAdBoost>::Load(PopupAdBoost::kRowTemplate);
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 18, .width = 540},
        Heading("Lucky boost", Tone::Info).Localized("ad_boost_title", LanguageCategory::Default),
        CloseButton().OnTap(popup, &PopupAdBoost::ClickCancel).Into(popup.m_BtnClose),
        Stack(Rays(240, palette::kGold.WithAlpha(0.35f)), Instance(PopupAdBoost::kRowTemplate).Into(popup.itemAdBoost))
            .Size(220),
        Paragraph("Watch a video to spin a boost for this mission.")
            .Localized("ad_boost_desc", LanguageCategory::Default),
        Well(Grid({.gap = 26, .columns = 4}).Named("Boosts").Into(popup.m_PanelListItems)),
        Stack(Button("BtnSpin", Tone::Reward, Icon(icons::kVideo, 40), Text("Spin"))
                  .Localized("ad_boost_spin", LanguageCategory::Default)
                  .OnTap(popup, &PopupAdBoost::ClickSpin)
                  .Into(popup.btnSpin),
              Button("BtnClaim", "Claim")
                  .Localized("ad_boost_claim", LanguageCategory::Default)
                  .OnTap(popup, &PopupAdBoost::ClickClaim)
                  .Hidden()
                  .Into(popup.btnClaim))
            .Height(90));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupAdBoost::kTemplate, BuildPopupAdBoost);

}  // namespace
