// A perk card: the kind's coloured cap with the name, the picture on the kind's colour with the new or level-up tag
// and the backing stone, the description, the stars, and the partners that a passive evolves with.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/perk_views.h"

using namespace kit;

namespace {

constexpr float kWidth = 188, kHeight = 396;  // tall enough for a passive's row of partners
constexpr float kPicture = 116;
constexpr float kHeader = 58;
constexpr float kGap = 6;          // between the parts of the card, so that the description has six lines
constexpr float kInfoMargin = 12;  // of the info panel's text from the panel's frame

View Ground(std::string_view name, Tone tone, Ref<Node>& field) {
    return Slot(tone).Named(name).Cover().Hidden().Into(field);
}

void BuildItemPerk(ItemPerk& card) {
    const View header = PerkViews::CardHeader(kHeader, font::kSmall + 2, 6, card.m_ActiveHeader, card.m_PassiveHeader,
                                              card.m_SuperHeader, card.m_LbPerkName);
    const View picture = View("Picture").Size(kPicture).Add(
        Ground("ActiveGradient", Tone::Info, card.m_ActiveGradient),
        Ground("PassiveGradient", Tone::Confirm, card.m_PassiveGradient),
        Ground("SuperGradient", Tone::Danger, card.m_SuperGradient),
        Image().Named("ImgMask").Cover(14).Into(card.m_ImgMask),
        Tag("NEW", Tone::Reward)
            .Localized("perk_new", LanguageCategory::Perk)
            .Named("New")
            .Over(Anchor::TopRight, {-6, -4})
            .Hidden()
            .Into(card.m_NewPerkText),
        Tag("LV UP", Tone::Confirm)
            .Localized("perk_lv_up", LanguageCategory::Perk)
            .Named("LvUp")
            .Over(Anchor::TopRight, {-10, -4})
            .Hidden()
            .Into(card.m_LvUpText),
        View("Alchemy")
            .Size(44)
            .Over(Anchor::BottomLeft, {4, 4})
            .Hidden()
            .Into(card.m_SlotAlchemyOBJ)
            .Add(Instance("Prefabs/UI/Items/AlchemySlotItem").Cover().Into(card.m_AlchemySlotItem)));
    const View stars =
        Stack(PerkViews::StarRows(card.m_ActiveStars, card.m_InactiveStarContainer, card.m_ActiveStarContainer, 30),
              Stars(5, 5, 30).Named("Evolved").Hidden().Into(card.m_SuperStarContainer));
    // Below the header, so that each description still shows whose it is. The card's description moves in here.
    const View info = View("Info")
                          .Add(Card().Cover(), View("Text").Cover(kInfoMargin))
                          .Height(kHeight - kHeader)
                          .FillWidth(4)
                          .At(Anchor::Bottom, {0, 4})
                          .Hidden()
                          .Into(card.m_PerkInfoHolder);
    Compose(
        card,
        View("ItemPerk")
            .Size(kWidth, kHeight)
            .With<AnimShowUI>()
            .Into(card.m_AnimUI)
            .OnTap(card, &ItemPerk::OnClickPerk)
            .Add(Card(Spacer(50), picture,
                      // All the room that the picture, the partners and the stars leave, so that a long
                      // description takes the lines it needs.
                      View("LevelInfo")
                          .Grow()
                          .FillWidth()
                          .Add(Paragraph().Named("Level").FontSize(font::kSmall).Cover().Into(card.m_LbPerkInfo)),
                      Row({.gap = 4}).Named("Partners").Height(40).Hidden().Into(card.m_EvoContainer), stars, header)
                     .Named("PerkBG")
                     .Gap(kGap)
                     .Cover()
                     .Into(card.m_PerkBG),
                 info,
                 View("Dim")
                     .Cover()
                     .Background(shapes::kRounded, palette::kInk.WithAlpha(0.6f))
                     .Hidden()
                     .Into(card.m_DisablePanel)));
    card.m_EvoImgPrefab = Prefab<>::Find(PerkViews::kPartnerTemplate);
    // The card's own tap wins over the stone's.
    if (card.m_AlchemySlotItem->itemButton) card.m_AlchemySlotItem->itemButton->SetEnabled(false);
}
GV_TEMPLATE(ItemPerk::kTemplate, BuildItemPerk);

}  // namespace
