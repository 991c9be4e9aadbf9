/*
 * Shows owned perks in two forms: a slot that switches between a picture and an empty tint, and a
 * picture with its stars. Both clear what they showed before they show a new perk, so the same
 * nodes serve one perk after another.
 */
#include "run/popups/perks/perk_image.h"

#include <algorithm>

#include "data/catalogue/perks/perk_model.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/perk_views.h"
#include "run/state/game_data_manager.h"

// The slot is cleared before the lookup, so a perk without a picture leaves it empty and not with
// the last perk's picture.
void PerkImage::SetImage(PerkType perkName) {
    if (perkName == m_CurrentPerkName) return;
    m_CurrentPerkName = perkName;
    ClearImage();
    if (perkName != PerkType::None) SetImage(GameDataManager::GetPerkImg(perkName));
}

// An empty sprite changes nothing; emptying the slot is left to ClearImage. The remembered perk is
// not touched here.
void PerkImage::SetImage(Sprite picture) {
    if (!picture) return;
    m_Picture->SetSprite(picture);
    m_Container->SetActive(true);
    emptyTint->SetActive(false);
}

void PerkImage::ClearImage() {
    m_Picture->SetSprite({});
    m_Container->SetActive(false);
    emptyTint->SetActive(true);
}

void PerkLevelInfo::DeactivePerkInfo() {
    for (const Ref<Node>& part : {m_PerkImage, m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer})
        part->SetActive(false);
    DeactiveActiveStars();
}

// Hiding the row alone would not do: each star keeps its own state, and a perk of level 2 shown
// after one of level 4 would still have four lit.
void PerkLevelInfo::DeactiveActiveStars() {
    for (const Ref<UiImage>& star : m_ActiveStars) star->GetNode().SetActive(false);
}

// Only an active perk's evolution gets the evolved stars; an evolved passive is still shown by its
// count.
void PerkLevelInfo::SetPerkInfo(const PerkModel& perk) {
    DeactivePerkInfo();
    m_PerkImage->SetActive(true);
    m_Picture->SetSprite(GameDataManager::GetPerkImg(perk.m_PerkName));
    if (PerkRules::IsActive(perk) && PerkRules::IsEvolution(perk)) {
        m_SuperStarContainer->SetActive(true);
        return;
    }
    m_InactiveStarContainer->SetActive(true);
    m_ActiveStarContainer->SetActive(true);
    // Held between none and the stars there are: a stacking of 7 lights five, and -1 lights none.
    const int lit = std::min(static_cast<int>(m_ActiveStars.size()), std::max(perk.currentStacking, 0));
    for (int i = 0; i < lit; ++i) m_ActiveStars[i]->GetNode().SetActive(true);
}

namespace {

using namespace kit;

// OwnedSlot names its parts, and they are bound here by those names. The container node is also
// the one that carries the picture.
void BuildPerkImage(PerkImage& slot) {
    Compose(slot, PerkViews::OwnedSlot()
                      .Into(slot.m_Container, "Container")
                      .Into(slot.m_Picture, "Container")
                      .Into(slot.emptyTint, "Empty"));
}
GV_TEMPLATE(PerkImage::kTemplate, BuildPerkImage);

// The stars lie on a plate of their own under the picture, as wide as it, so that in a row of six each perk's five
// read as its own and not as one long line.
void BuildPerkLevelInfo(PerkLevelInfo& info) {
    // The plate is 76 wide, enough for the lit row's 74: five stars of 14 and four gaps of 1.
    constexpr float kPicture = 72, kStar = 14;
    Compose(
        info,
        Column({.gap = 4},
               Slot(Tone::Neutral).Named("Picture").Size(kPicture).Into(info.m_PerkImage).Into(info.m_Picture),
               View("Stars")
                   .Size(kPicture + 4, kStar + 8)
                   .Background(shapes::kPill, palette::kPanel)
                   .Add(Stack(PerkViews::StarRows(info.m_ActiveStars, info.m_InactiveStarContainer,
                                                  info.m_ActiveStarContainer, kStar),
                              Stars(5, 5, kStar).Named("Evolved").Tint(palette::kBad).Into(info.m_SuperStarContainer))
                            .At(Anchor::Center))));
}
GV_TEMPLATE(PerkLevelInfo::kTemplate, BuildPerkLevelInfo);

}  // namespace
