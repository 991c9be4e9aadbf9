/*
 * Fills and animates one perk card. SetPerk stores a copy of the perk and runs UpdateUI, which
 * blanks the card, picks a header by the perk's kind, and adds stars, evolution partners and a
 * description. What the player owns is read from the run's lists, not from the card's copy. The
 * looping tweens and the confirmation are collected in allTweeningSequence, so that a refill or a
 * pick can stop them together. A tap reports the pick at once and hands it on for applying after
 * the confirmation has played.
 */
#include "run/popups/perks/item_perk.h"

#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/perk_views.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kDelayPerStar = 0.1f;
// One half of a blink: a star takes this long to fade out and as long again to return.
constexpr float kBlink = 0.5f;
constexpr float kPartnerPulse = 3;  // the scale an owned partner's picture beats to
constexpr float kHoldAfterConfirm = 0.35f;
// An equipped alchemy stone below this rarity gets no badge on the card.
constexpr int kEpicRarity = 3;

bool Has(const std::vector<PerkType>& list, PerkType type) {
    return std::ranges::find(list, type) != list.end();
}

}  // namespace

void ItemPerk::OnCreate() {
    if (!m_AnimUI) m_AnimUI = GetNode().GetInChildren<AnimShowUI>(Inactive::Include);
    // Remembers where the label sits in the card, because ShowInfo moves it into the panel and has
    // to bring it back.
    if (Node* slot = m_LbPerkInfo->GetNode().Parent()) m_LevelInfoSlot = *slot;
}

void ItemPerk::SetPerk(const Shared<PerkModel>& perk, bool showTitle, float delayAnim, int number) {
    m_ShowTitle = showTitle;
    // A copy of its own keeps the card unchanged if the caller's perk changes later.
    m_PerkData = perk->Clone();
    m_Number = number;
    if (m_AnimUI) {
        m_AnimUI->m_DelayAnim = delayAnim;
        m_AnimUI->StartAnim(true);
    }
    UpdateUI();
}

void ItemPerk::ResetUI() {
    // The loops have to stop first, or they would go on changing the stars that are reset below.
    KillAnimations();
    m_AppliedStar.clear();
    for (const Ref<Node>& part : {m_ActiveHeader, m_PassiveHeader, m_SuperHeader, m_ActiveGradient, m_PassiveGradient,
                                  m_SuperGradient, m_NewPerkText, m_LvUpText, m_DisablePanel, m_InactiveStarContainer,
                                  m_ActiveStarContainer, m_SuperStarContainer, m_EvoContainer})
        if (part) part->SetActive(false);
    RemoveAllChildrenEvoPerk();
    for (const Ref<UiImage>& star : m_ActiveStars) {
        // A blink that was cut off can leave a star half faded.
        star->SetAlpha(1);
        star->GetNode().SetActive(false);
    }
}

void ItemPerk::RemoveAllChildrenEvoPerk() {
    if (!m_EvoContainer) return;
    // Children with a label stay; the others are taken for partner pictures of the previous perk.
    for (Node* child : m_EvoContainer->Children())
        if (!child->Get<UiLabel>()) {
            child->SetActive(false);  // gone from the row at once, though destroyed at the end of the frame
            child->Destroy();
        }
}

void ItemPerk::UpdateUI() {
    ResetUI();
    if (!m_PerkData) return;
    const PerkModel& perk = *m_PerkData;
    m_PerkBG->SetLocalScale(1);
    // Hidden first, so that a reused card does not keep the badge of its former perk.
    if (m_SlotAlchemyOBJ) m_SlotAlchemyOBJ->SetActive(false);
    GetNode().SetName(perk.m_NameCode);
    m_LbPerkName->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode + "_name", LanguageCategory::Perk));
    GetNode().SetLocalScale(1);
    // oldPerkName still holds the type shown before, so the picture is fetched only when the type
    // changes. It must not be updated before this line.
    if (perk.m_PerkName != oldPerkName) m_ImgMask->SetSprite(GameDataManager::GetPerkImg(perk.m_PerkName));

    const auto stones = DBHelper::GetListEquippedAlchemyStonesWithoutNull();
    // Only the first equipped stone for this perk is looked at, even if a later one is rarer.
    const auto stone = std::ranges::find_if(stones, [&](const auto& s) { return s->m_PerkName == perk.m_PerkName; });
    if (stone != stones.end() && (*stone)->m_Rarity >= kEpicRarity && m_SlotAlchemyOBJ && m_AlchemySlotItem) {
        m_SlotAlchemyOBJ->SetActive(true);
        m_AlchemySlotItem->SetConfigAlchemyStone((*stone)->m_NameCode, (*stone)->m_Rarity);
    }
    oldPerkName = perk.m_PerkName;

    const GameDataManager& run = GameDataManager::getInstance();
    // The order of the branches matters. Plain weapons and skills are taken here, so only evolved
    // ones reach the later branch for active perks, and a passive is treated as passive even if it
    // has conditions.
    if (PerkRules::IsActive(perk) && !PerkRules::IsEvolution(perk)) {
        m_ActiveHeader->SetActive(true);
        m_ActiveGradient->SetActive(true);
        ShowLevels(run.m_ListPerks);
    } else if (perk.m_Category == PerkCategory::PassiveSkill) {
        m_PassiveHeader->SetActive(true);
        m_PassiveGradient->SetActive(true);
        ShowLevels(run.m_ListPassivePerks);
        ShowEvolutionPartners();
    } else if (PerkRules::IsActive(perk)) {
        m_SuperHeader->SetActive(true);
        m_SuperGradient->SetActive(true);
        m_SuperStarContainer->SetActive(true);
        ShowDescription(LanguageUtils::GetLocalizeShort(perk.m_NameCode, LanguageCategory::Perk));
    } else {
        m_PassiveHeader->SetActive(true);
        m_PassiveGradient->SetActive(true);
        ShowDescription(LanguageUtils::GetLocalizeShort(perk.m_NameCode, LanguageCategory::Perk));
    }
}

// The level owned, the description of the level that a pick reaches, and those new stars blinking.
void ItemPerk::ShowLevels(const PerkList& owned) {
    m_InactiveStarContainer->SetActive(true);
    m_ActiveStarContainer->SetActive(true);
    const auto copy = PerkRules::FindType(owned, m_PerkData->m_PerkName);
    // Capped at the number of stars, so a higher stack still shows as a full row.
    const int level = copy ? std::min(copy->currentStacking, kStars) : 0;
    (copy ? m_LvUpText : m_NewPerkText)->SetActive(true);
    const int perPick = GameDataManager::getInstance().m_PerkLvUpPerAttempt;
    // Owned at level 2 with two levels per pick, a card with at least four stars describes level
    // 4: the first two stars stay lit, and the third and fourth blink.
    const int next = std::min(level + perPick, kStars);
    ShowDescription(
        LanguageUtils::GetLocalizeShort(fmt::format("{}{}", m_PerkData->m_NameCode, next), LanguageCategory::Perk));
    const int stars = static_cast<int>(m_ActiveStars.size());
    for (int i = 0; i < std::min(level, stars); ++i) m_ActiveStars[i]->GetNode().SetActive(true);
    if (level > kStars - 1) return;
    for (int i = level; i < std::min(next, stars); ++i) {
        UiImage& star = *m_ActiveStars[i];
        star.GetNode().SetActive(true);
        m_AppliedStar.push_back(star);
        // The loop runs on the background's node, apart from the show animation on the card's own
        // node, and in real time so that it goes on while the game is paused.
        allTweeningSequence.push_back(Tweens::Sequence(*m_PerkBG)
                                          .Append(Tweens::Fade(star, 0, kBlink))
                                          .Append(Tweens::Fade(star, 1, kBlink))
                                          .SetLoops(-1)
                                          .InRealTime());
    }
}

// The weapons and skills that this passive evolves with. A weapon counts only when it is the hero's own.
void ItemPerk::ShowEvolutionPartners() {
    const GameDataManager& run = GameDataManager::getInstance();
    Shared<PerkModel> weapon;
    // The first weapon in the list is taken as the hero's own.
    for (const auto& owned : run.m_ListPerks)
        if (owned->m_Category == PerkCategory::Weapon) {
            weapon = owned;
            break;
        }
    std::vector<PerkType> partners;
    for (const auto& evolution : run.m_ListAllPerks) {
        // Only evolutions named in this passive's upgrade list matter.
        if (!PerkRules::IsEvolution(*evolution) || !Has(m_PerkData->m_ListUpgrade, evolution->m_PerkName)) continue;
        for (const PerkType need : evolution->m_PerkCondition) {
            const auto row = DBHelper::GetPerkModelByPerkNameType(need);
            if (!row) continue;
            // Passive requirements, this card's own perk among them, are left out. A weapon also
            // counts when the hero's weapon has already evolved from it: if the evolved weapon
            // lists the needed one among its conditions, they match.
            const bool partner = row->m_Category == PerkCategory::ActiveSkill ||
                                 (row->m_Category == PerkCategory::Weapon && weapon &&
                                  (weapon->m_PerkName == need || Has(weapon->m_PerkCondition, need)));
            // Two evolutions that need the same skill add only one picture.
            if (partner && !Has(partners, need)) partners.push_back(need);
        }
    }
    if (partners.empty()) return;
    m_EvoContainer->SetActive(true);
    for (const PerkType need : partners) {
        // An evolved perk counts as owning whatever it needed, since the perk it grew from may no
        // longer be in the list.
        const bool owned = std::ranges::any_of(run.m_ListPerks, [need](const auto& perk) {
            return perk->m_PerkName == need || Has(perk->m_PerkCondition, need);
        });
        AddPartner(need, owned);
    }
}

void ItemPerk::AddPartner(PerkType type, bool owned) {
    if (!m_EvoImgPrefab) return;
    // The pulse scales only the entry's first child, so the entry itself keeps its size.
    Node& picture =
        PerkViews::AddPartner(m_EvoImgPrefab, *m_EvoContainer, GameDataManager::GetKnownPerkImg(type)).Child(0);
    if (!owned) return;
    // Half a second up, half a second down and one second of rest make a beat of two seconds.
    allTweeningSequence.push_back(Tweens::Sequence(*m_PerkBG)
                                      .Append(Tweens::Scale(picture, kPartnerPulse, kBlink))
                                      .Append(Tweens::Scale(picture, 1, kBlink))
                                      .AppendInterval(1)
                                      .SetLoops(-1)
                                      .InRealTime());
}

void ItemPerk::OnClickPerk() {
    if (!m_CanClick) return;
    // Cleared before anything else, so a second tap during the confirmation cannot pick the perk
    // again.
    m_CanClick = false;
    if (m_OnClickPerk) m_OnClickPerk(*this);
    PlayConfirmation(true);
}

// Plays the same confirmation without calling either callback, and covers the card with the
// disabled panel. It shares the click flag, so a card already picked ignores it.
void ItemPerk::PlayAnimClick() {
    if (!m_CanClick) return;
    m_CanClick = false;
    if (m_DisablePanel) m_DisablePanel->SetActive(true);
    PlayConfirmation(false);
}

// The new stars light one after another, and the pick is handed on a moment later.
void ItemPerk::PlayConfirmation(bool handOn) {
    KillAnimations();
    // A blink may have stopped at any alpha, so all stars start from full.
    for (const Ref<UiImage>& star : m_ActiveStars) star->SetAlpha(1);
    Tween sequence = Tweens::Sequence(*m_PerkBG).InRealTime();
    sequence = sequence.AppendCallback(Bind(this, [this] {
        // Only the newly won stars go dark, to be lit again one by one.
        for (const Ref<UiImage>& star : m_AppliedStar) star->SetAlpha(0);
    }));
    for (const Ref<UiImage>& star : m_AppliedStar) sequence = sequence.Append(Tweens::Fade(*star, 1, kDelayPerStar));
    // With two new stars the pick is handed on after 0.2 s of lighting and 0.35 s of hold, 0.55 s
    // in all.
    sequence = sequence.AppendInterval(kHoldAfterConfirm);
    if (handOn)
        sequence = sequence.AppendCallback(Bind(this, [this] {
            if (m_OnApplyPerk) m_OnApplyPerk(*this);
        }));
    // Kept with the loops, so refilling the card before the end also stops the confirmation, and
    // then m_OnApplyPerk is not called.
    allTweeningSequence.push_back(sequence);
}

// The blinking loops for ever, so nothing is completed: the stars are set back by hand. The card's own node is left
// to its show animation, which stops whatever tweens that node.
void ItemPerk::KillAnimations() {
    for (const Tween& tween : allTweeningSequence) tween.Kill();
    allTweeningSequence.clear();
}

// One text serves both: in the panel, which covers the card below its name, it has room for the long description.
void ItemPerk::ShowInfo(bool isShow) {
    if (!m_PerkInfoHolder) return;
    m_PerkInfoHolder->SetActive(isShow);
    Node& text = m_LbPerkInfo->GetNode();
    const Ref<Node> inPanel = m_PerkInfoHolder->FindChild("Text");  // the panel's room for text, within its frame
    // Without a "Text" child the panel itself takes the label. On closing, the label returns to
    // the slot found in OnCreate.
    Node* place = isShow ? (inPanel ? inPanel.Get() : &*m_PerkInfoHolder) : m_LevelInfoSlot.Get();
    if (place && text.Parent() != place) text.SetParent(place, Node::Keep::Local);
    if (!isShow) {
        // Puts back the level text that ShowDescription stored, since the label may have carried
        // the long description.
        m_LbPerkInfo->SetText(m_LevelInfo);
        return;
    }
    if (m_PerkData)
        m_LbPerkInfo->SetText(LanguageUtils::GetLocalizeShort(m_PerkData->m_NameCode, LanguageCategory::Default));
    // The label may have a new parent and a longer text, so the layout is computed again at once.
    UiRect::RebuildLayout();
}

// A card filled while its panel shows keeps the panel's text, and reads the new level's once the panel closes.
void ItemPerk::ShowDescription(std::string text) {
    // Stored before the call, because ShowInfo reads it when the panel is closed.
    m_LevelInfo = std::move(text);
    // Passing the panel's present state refreshes the text without opening or closing the panel.
    ShowInfo(m_PerkInfoHolder && m_PerkInfoHolder->IsActiveSelf());
}
