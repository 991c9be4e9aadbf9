/*
 * Lights one slot of the wheel's ring and fills one card of its winnings, and lays out the nodes
 * that both work on. A slot keeps its state in the visibility of its nodes: the setters switch
 * them on, ResetState and ClearImage switch them off, and the queries read them back. A card keeps
 * a copy of its perk and redraws itself from that copy, hiding its optional parts before it shows
 * those for the perk's kind. The builders at the end bind the nodes that these methods use without
 * checking, so a field left unbound there breaks them.
 */
#include "run/popups/perks/lucky_wheel_item.h"

#include <algorithm>

#include "data/catalogue/perks/perk_model.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/perk_views.h"
#include "run/state/game_data_manager.h"

namespace {

// Seconds the highlight takes to shrink from 1.15 times its size to its own size.
constexpr float kGlowPulse = 0.25f;
// The most stars a card lights, however high the perk's stacking is.
constexpr int kStars = 5;

}  // namespace

// The running pulse is stopped first, so that an old tween can't go on scaling a highlight that
// was just hidden or restarted. Selecting a slot that is already selected plays the pulse again
// from 1.15. The tween runs in real time, not on the game's clock.
void LuckyWheelItem::SelectSlot(bool select) {
    m_Glow.Kill();
    m_SelectParticle->SetActive(select);
    if (!select) return;
    m_SelectParticle->SetLocalScale(1.15f);
    m_Glow = Tweens::Scale(*m_SelectParticle, 1, kGlowPulse).InRealTime();
}

// Independent of the highlight: a slot can be decided and selected at once, and taking the
// highlight away leaves the mark.
void LuckyWheelItem::DecideSlot(bool select) {
    m_SelectedEffect->SetActive(select);
}

// The highlight node is itself the record of the selection, so hiding it by other means also
// changes this answer.
bool LuckyWheelItem::IsSelected() const {
    return m_SelectParticle->IsActive();
}

bool LuckyWheelItem::IsDecided() const {
    return m_SelectedEffect->IsActive();
}

// ResetState leaves the highlight alone, so it is put out here through SelectSlot, which also
// stops its pulse.
void LuckyWheelItem::ClearImage() {
    m_PerkSprite->SetSprite({});
    SelectSlot(false);
    ResetState();
}

// Takes away the decided mark and the coloured grounds, but keeps the picture and the highlight.
void LuckyWheelItem::ResetState() {
    for (const Ref<Node>& part : {m_SelectedEffect, m_ActiveBG, m_PassiveBG, m_EvolveBG, m_SupplyBG})
        part->SetActive(false);
}

void LuckyWheelItem::SetImage(Sprite icon) {
    m_PerkSprite->SetSprite(icon);
}

// Only switches a ground on. A slot that changes kind needs ResetState first, or the old ground
// stays on with the new one; as that also drops the decided mark, DecideSlot has to come after it.
// isSuper counts for weapons and active skills alone, and a category not listed here lights no
// ground.
void LuckyWheelItem::SetCategory(PerkCategory category, bool isSuper) {
    switch (category) {
        case PerkCategory::Weapon:
        case PerkCategory::ActiveSkill:
            return (isSuper ? m_EvolveBG : m_ActiveBG)->SetActive(true);
        case PerkCategory::PassiveSkill:
            return m_PassiveBG->SetActive(true);
        case PerkCategory::Supply:
            return m_SupplyBG->SetActive(true);
        default:
            return;
    }
}

// Needs a perk, unlike UpdateUI, which accepts an empty card. The card holds a clone, so it goes
// on showing the level it was given when the caller's model changes later.
void LuckyWheelResult::SetPerk(const Shared<PerkModel>& perk, int number) {
    m_PerkData = perk->Clone();
    m_Number = number;
    UpdateUI();
}

// Everything optional is hidden before the check for a perk, so a reused card carries over no
// header, tag or star from its last one.
void LuckyWheelResult::UpdateUI() {
    for (const Ref<Node>& part : {m_ActiveHeader, m_PassiveHeader, m_SuperHeader, m_NewPerkText, m_StarContainer,
                                  m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer})
        part->SetActive(false);
    for (const Ref<UiImage>& star : m_ActiveStars) star->GetNode().SetActive(false);
    m_ImgPerk->SetSprite({});
    if (!m_PerkData) return;
    const PerkModel& perk = *m_PerkData;
    GetNode().SetName(perk.m_NameCode);
    // The texts share the perk's name code as their key: with \"_name\" added for the name, bare
    // for the description, and with the stacking added for a level's text.
    m_LbPerkName->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode + "_name", LanguageCategory::Perk));
    m_ImgPerk->SetSprite(GameDataManager::GetPerkImg(perk.m_PerkName));
    const GameDataManager& run = GameDataManager::getInstance();
    // Supplies are sorted out before the evolution test. They borrow the passive header and show
    // neither stars nor the new tag.
    if (perk.m_Category == PerkCategory::Supply) {
        m_PassiveHeader->SetActive(true);
        m_LbPerkInfo->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode, LanguageCategory::Perk));
    } else if (PerkRules::IsEvolution(perk)) {
        // An evolution has no level to count, so its own row of stars takes the place of the
        // counted ones, and the text is the bare description.
        m_SuperHeader->SetActive(true);
        m_StarContainer->SetActive(true);
        m_SuperStarContainer->SetActive(true);
        m_LbPerkInfo->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode, LanguageCategory::Perk));
    } else {
        const bool passive = perk.m_Category == PerkCategory::PassiveSkill;
        (passive ? m_PassiveHeader : m_ActiveHeader)->SetActive(true);
        // The empty and the lit row are shown together; which of the lit stars appear is decided
        // one by one below.
        for (const Ref<Node>& part : {m_StarContainer, m_InactiveStarContainer, m_ActiveStarContainer})
            part->SetActive(true);
        // New means that the run's list for this kind does not hold the perk at this moment, so
        // the card must be filled before the pick is added to the run, or the tag stays hidden.
        m_NewPerkText->SetActive(
            !PerkRules::Contains(passive ? run.m_ListPassivePerks : run.m_ListPerks, perk.m_PerkName));
        // A stacking of 3 lights the first three stars and one of 7 lights five; zero or less
        // lights none, as the loop then never runs.
        const int lit = std::min({perk.currentStacking, kStars, static_cast<int>(m_ActiveStars.size())});
        for (int i = 0; i < lit; ++i) m_ActiveStars[i]->GetNode().SetActive(true);
        // The key takes the stacking as it is, not the capped star count: stacking 3 looks up the
        // name code followed by 3.
        m_LbPerkInfo->SetText(LanguageUtils::GetLocalizeShort(
            fmt::format("{}{}", perk.m_NameCode, perk.currentStacking), LanguageCategory::Perk));
    }
}

// The text is looked up only when the panel opens, with the same key as the description but from
// the Default category. Closing leaves the text in place.
void LuckyWheelResult::ShowInfo(bool isShow) {
    m_InfoHolder->SetActive(isShow);
    if (isShow && m_PerkData)
        m_LbPerkDesc->SetText(LanguageUtils::GetLocalizeShort(m_PerkData->m_NameCode, LanguageCategory::Default));
}

namespace {

using namespace kit;

// A hidden ground over the whole slot, for SetCategory to switch on.
View WheelGround(std::string_view name, Tone tone, Ref<Node>& field) {
    return Slot(tone).Named(name).Cover().Hidden().Into(field);
}

// The margins follow from the slot's 76: the picture, 12 in from each side, is 52 wide, while the
// highlight's margin of -14 lets it reach out to 104, beyond the slot's edge.
void BuildLuckyWheelItem(LuckyWheelItem& slot) {
    Compose(slot, View("LuckyWheelItem")
                      .Size(76)
                      .Add(Socket().Cover(), WheelGround("ActiveBG", Tone::Info, slot.m_ActiveBG),
                           WheelGround("PassiveBG", Tone::Confirm, slot.m_PassiveBG),
                           WheelGround("EvolveBG", Tone::Danger, slot.m_EvolveBG),
                           WheelGround("SupplyBG", Tone::Reward, slot.m_SupplyBG),
                           Image().Named("Icon").Cover(12).Into(slot.m_PerkSprite),
                           Tinted(shapes::kGlow, palette::kGold.WithAlpha(0.85f))
                               .Named("Highlight")
                               .Cover(-14)
                               .Hidden()
                               .Into(slot.m_SelectParticle),
                           Icon(icons::kCheck, 36)
                               .Named("Decided")
                               .Over(Anchor::TopRight, {-8, -8})
                               .Hidden()
                               .Into(slot.m_SelectedEffect)));
}
GV_TEMPLATE(LuckyWheelItem::kTemplate, BuildLuckyWheelItem);

// The spacer at the head of the column leaves room for the header, which is anchored to the card's
// top. The star place is 136 wide for a lit row of 124: five stars of 24 and four gaps of 1.
void BuildLuckyWheelResult(LuckyWheelResult& card) {
    const View header = PerkViews::CardHeader(50, font::kSmall, 2, card.m_ActiveHeader, card.m_PassiveHeader,
                                              card.m_SuperHeader, card.m_LbPerkName);
    // The counted rows and the evolved row share one place, so UpdateUI has to show one or the
    // other, never both.
    const View stars =
        Stack(PerkViews::StarRows(card.m_ActiveStars, card.m_InactiveStarContainer, card.m_ActiveStarContainer, 24),
              Stars(5, 5, 24).Named("Evolved").Hidden().Into(card.m_SuperStarContainer));
    // As wide as an offer card, and tall enough that the level's text takes six lines below the picture.
    Compose(card, View("LuckyWheelResult")
                      .Size(188, 380)
                      .Add(Card(Spacer(40),
                                View("Picture").Size(96).Add(Image().Named("Icon").Cover().Into(card.m_ImgPerk),
                                                             Tag("NEW", Tone::Reward)
                                                                 .Localized("perk_new", LanguageCategory::Perk)
                                                                 .Named("New")
                                                                 .Over(Anchor::TopRight, {-4, -2})
                                                                 .Hidden()
                                                                 .Into(card.m_NewPerkText)),
                                Paragraph().Named("Level").FontSize(font::kSmall).Grow().Into(card.m_LbPerkInfo),
                                View("Stars").Size(136, 24).Add(stars).Into(card.m_StarContainer), header)
                               .Named("Face")
                               .Cover(),
                           Card(Paragraph().FontSize(font::kSmall).Into(card.m_LbPerkDesc))
                               .Named("Info")
                               .Cover()
                               .Hidden()
                               .Into(card.m_InfoHolder)));
}
GV_TEMPLATE(LuckyWheelResult::kTemplate, BuildLuckyWheelResult);

}  // namespace
