/*
 * Fills one entry of the new-perk notice from a copy of the perk, and folds the entry flat when
 * there is none. Setting a perk redraws at once: the old header, picture and partner tiles are
 * cleared, then the new ones are put in. The tiles are made afresh on each redraw from a prefab
 * that the builder looks up, while the other nodes are built once and reused.
 */
#include "run/popups/perks/new_perk_desc.h"

#include "data/catalogue/perks/perk_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/perk_views.h"
#include "run/state/game_data_manager.h"

// Null is allowed and empties the entry; UpdateUI then folds it.
void NewPerkDesc::SetPerk(const Shared<PerkModel>& perk) {
    m_PerkData = perk ? perk->Clone() : nullptr;
    UpdateUI();
}

// Children of the row that carry a label are spared. The tiles made by PerkViews::AddPartner have
// none on their root, so they all go.
void NewPerkDesc::ResetUI() {
    for (const Ref<Node>& header : {m_ActiveHeader, m_PassiveHeader, m_SuperHeader}) header->SetActive(false);
    m_ImgPerk->SetSprite({});
    for (Node* child : m_EvoContainer->Children())
        if (!child->Get<UiLabel>()) {
            child->SetActive(false);  // gone from the row at once, though destroyed at the end of the frame
            child->Destroy();
        }
    m_EvoContainer->SetActive(false);
}

// Without a perk the entry is scaled to no height and its old content stays as it was, unseen. The
// next perk clears that content and sets the scale back to 1.
void NewPerkDesc::UpdateUI() {
    if (!m_PerkData) {
        GetNode().SetLocalScale({1, 0});
        return;
    }
    // Has to come before the tiles are added, or each redraw would append another set to the row.
    ResetUI();
    const PerkModel& perk = *m_PerkData;
    m_LbPerkName->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode + "_name", LanguageCategory::Perk));
    GetNode().SetLocalScale(1);
    m_ImgPerk->SetSprite(GameDataManager::GetPerkImg(perk.m_PerkName));
    const bool evolution = PerkRules::IsEvolution(perk);
    // Compares by the order of PerkCategory: whatever comes after ActiveSkill gets the passive
    // header, evolution or not. A value added to or moved within that enum can change the header
    // here and the partner row below.
    if (perk.m_Category > PerkCategory::ActiveSkill) {
        m_PassiveHeader->SetActive(true);
    } else {
        (evolution ? m_SuperHeader : m_ActiveHeader)->SetActive(true);
    }
    m_LbPerkInfo->SetText(LanguageUtils::GetLocalizeShort(perk.m_NameCode, LanguageCategory::Perk));
    if (!evolution || perk.m_Category > PerkCategory::ActiveSkill) return;
    m_EvoContainer->SetActive(true);
    if (!m_EvoImgPrefab) return;
    // One tile for each perk the evolution requires. Where the lookup gives no picture, AddPartner
    // shows the tile locked.
    for (const PerkType need : perk.m_PerkCondition)
        PerkViews::AddPartner(m_EvoImgPrefab, *m_EvoContainer, GameDataManager::GetKnownPerkImg(need));
}

namespace {

using namespace kit;

// Unlike the title caps of the perk cards, these headers are coloured grounds behind the picture.
View Cap(std::string_view name, Tone tone, Ref<Node>& field) {
    return Slot(tone).Named(name).Cover().Hidden().Into(field);
}

// The picture, 12 in from each side of its 96, is 72 wide and leaves the header's colour visible
// as a frame.
void BuildNewPerkDesc(NewPerkDesc& entry) {
    Compose(entry,
            Panel(Row({.gap = 16, .align = UiAlign::Start},
                      View("Picture").Size(96).Add(Cap("ActiveHeader", Tone::Info, entry.m_ActiveHeader),
                                                   Cap("PassiveHeader", Tone::Confirm, entry.m_PassiveHeader),
                                                   Cap("SuperHeader", Tone::Danger, entry.m_SuperHeader),
                                                   Image().Named("Icon").Cover(12).Into(entry.m_ImgPerk)),
                      Column({.gap = 6, .align = UiAlign::Start},
                             Text().Named("Name").FontSize(font::kBody).AlignLeft().Into(entry.m_LbPerkName),
                             Paragraph().Named("Desc").FontSize(font::kSmall).AlignLeft().Into(entry.m_LbPerkInfo),
                             Row({.gap = 6}).Named("Partners").Height(40).Hidden().Into(entry.m_EvoContainer))
                          .Grow()))
                .Named("NewPerkDesc"));
    entry.m_EvoImgPrefab = Prefab<>::Find(PerkViews::kPartnerTemplate);
}
GV_TEMPLATE(NewPerkDesc::kTemplate, BuildNewPerkDesc);

}  // namespace
