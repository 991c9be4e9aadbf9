/*
 * Shows the outcome of a single merge, with one class template serving both gear and stones. Show
 * stores the items, has UpdateUI fill the texts and slots, brings the popup up and ends with
 * StartAnim. UpdateUI is written out for each kind, while the rest is shared and asks Kind::kRow
 * where the kinds differ. The two UpdateUI specialisations have to stand before the instantiations
 * at the end, which use them.
 */
#include "loadout/merge/popup_fusion_result.h"

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "data/enums/item_rarity.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/alchemy_perks.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "loadout/equipment/main_stat_name.h"
#include "loadout/merge/fusion_colors.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/perk_text.h"
#include "rules/equipment/upgrade_requirement.h"

namespace {

constexpr float kTapDelay = 1;

// A null item hides its slot, so a merge with fewer inputs leaves no stale picture from the
// showing before.
template <class Slot, class Item>
void ShowPicked(const Ref<Slot>& slot, const Shared<Item>& item) {
    if (!slot) return;
    slot->SetActive(static_cast<bool>(item));
    if (item) ItemKinds::Draw(*slot, item, false);
}

template <class Item>
void ShowInputs(PopupFusionResultOf<Item>& popup) {
    ShowPicked(popup.m_ItemResult, popup.m_DataResult);
    ShowPicked(popup.m_Item1, popup.m_DataInput1);
    ShowPicked(popup.m_Item2, popup.m_DataInput2);
    ShowPicked(popup.m_Item3, popup.m_DataInput3);
}

// "12.5" for 12.5, "40" for 40: up to three decimals.
std::string UpTo3Decimals(float value) {
    return LocaleFormat::UpTo(value, 3);
}

void SetLabelText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The new value and the arrow appear only on a rise: 40 to 48 shows both numbers, while 40 to 40
// shows a single "40".
void ShowStats(const Ref<UiLabel>& before, const Ref<UiLabel>& after, const Ref<Node>& arrow, float old, float now) {
    SetLabelText(before, UpTo3Decimals(old));
    SetLabelText(after, UpTo3Decimals(now));
    if (after) after->SetActive(now > old);
    if (arrow) arrow->SetActive(now > old);
}

// The stat texts that the merge screen showed, when it sent both.
std::optional<std::pair<float, float>> SentStats(const std::map<std::string, std::string>& data) {
    // One text alone is not enough, since a sent value beside a computed one might not agree. A
    // text that is no number counts as 0.
    const auto before = data.find("main_stat_before"), after = data.find("main_stat_after");
    if (before == data.end() || after == data.end()) return std::nullopt;
    return std::pair{StringUtils::TryParseFloat(before->second).value_or(0),
                     StringUtils::TryParseFloat(after->second).value_or(0)};
}

}  // namespace

template <>
void PopupFusionResultOf<EquipmentModel>::UpdateUI() {
    if (!m_DataResult || !m_DataInput1) return;
    ShowInputs(*this);
    const auto sent = SentStats(fuseData);
    // Sent values win, so that the popup repeats what the player has just seen. Otherwise each
    // item's stat is looked up at its own rarity, or is 0 when it has no stats.
    const float old =
        sent ? sent->first
             : (m_DataInput1->m_Stats
                    ? m_DataInput1->m_Stats->GetStatValueByRarity(static_cast<ItemRarity>(m_DataInput1->m_Rarity))
                    : 0);
    const float now =
        sent ? sent->second
             : (m_DataResult->m_Stats
                    ? m_DataResult->m_Stats->GetStatValueByRarity(static_cast<ItemRarity>(m_DataResult->m_Rarity))
                    : 0);
    SetLabelText(m_LbName, LanguageUtils::GetLocalizeShort(m_DataResult->m_NameCode, Kind::kRow.nameCategory));
    SetLabelText(m_LbStatOldLevel, std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_DataInput1)));
    SetLabelText(m_LbStatLevelResult, std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_DataResult)));
    SetLabelText(m_LbDesc, MainStatName(m_DataResult->main_stat));
    if (m_LevelRow) m_LevelRow->SetActive(true);
    if (m_NewSkill) m_NewSkill->SetActive(false);
    ShowStats(m_LbStat, m_LbStatChange, m_Arrow, old, now);
}

template <>
void PopupFusionResultOf<AlchemyStoneModel>::UpdateUI() {
    if (!m_DataResult || !m_DataInput1) return;
    ShowInputs(*this);
    SetLabelText(m_LbName, LanguageUtils::GetLocalizeShort(m_DataResult->m_NameCode, Kind::kRow.nameCategory));
    // Any type other than the attack stone is named as "hp".
    SetLabelText(m_LbDesc, MainStatName(m_DataResult->m_EquipType == EquipmentType::atk_alchemy_stone ? "atk" : "hp"));
    if (m_LevelRow) m_LevelRow->SetActive(false);
    ShowStats(m_LbStat, m_LbStatChange, m_Arrow, GameUtils::GetMainAlchemyStats(*m_DataInput1),
              GameUtils::GetMainAlchemyStats(*m_DataResult));
    const Shared<EquipmentPerkModel> perk =
        m_DataResult->m_ListPerks
            ? m_DataResult->m_ListPerks->GetEquipmentPerkModelByRarity(static_cast<ItemRarity>(m_DataResult->m_Rarity))
            : nullptr;
    if (m_NewSkill) {
        // A perk without a namecode keeps the label hidden, even though its text is still set
        // below.
        m_NewSkill->SetActive(perk && !perk->namecode.empty());
        if (perk) m_NewSkill->SetText(EquipmentUtils::GetEquipmentPerkDesc(*perk));
    }
}

template <class Item>
void PopupFusionResultOf<Item>::Show(Shared<Item> result, Shared<Item> item1, Shared<Item> item2, Shared<Item> item3,
                                     std::map<std::string, std::string> data) {
    m_DataResult = std::move(result);
    m_DataInput1 = std::move(item1);
    m_DataInput2 = std::move(item2);
    m_DataInput3 = std::move(item3);
    fuseData = std::move(data);
    // Filled before Base::Show, so the popup never comes up with the last merge's texts.
    UpdateUI();
    Base::Show();
    if (m_LbTapToContinue) {
        // Hidden again on each showing, because the one before left it visible.
        m_LbTapToContinue->SetActive(false);
        CallFuncDelay::CallFunc(kTapDelay, true, Bind(this, [this] {
                                    if (m_LbTapToContinue) m_LbTapToContinue->SetActive(true);
                                }));
    }
    // The search through the children runs on the first showing only; later ones reuse the list.
    // Inactive nodes are included, since some may be hidden at that moment.
    if (!std::exchange(m_Collected, true) && transAnimRoot)
        m_ListAnim = transAnimRoot->GetAllInChildren<AnimShowUI>(Inactive::Include);
    StartAnim();
}

template <class Item>
void PopupFusionResultOf<Item>::Hide() {
    Base::Hide();
}

template <class Item>
std::string PopupFusionResultOf<Item>::GetColorName() const {
    return FusionColors::GetColorName(m_DataResult ? m_DataResult->m_Rarity : 0);
}

// Gear plays its colour's reveal once and then loops the idle; stones, whose kind has no levels,
// go straight to the idle. A missing result counts as rarity 0.
template <class Item>
void PopupFusionResultOf<Item>::StartAnim() {
    for (const Ref<AnimShowUI>& anim : m_ListAnim)
        if (anim) anim->StartAnim(true);
    if (!m_AnimFuse) return;
    const std::string color = GetColorName();
    const std::string idle = FusionColors::IdleBase(m_DataResult ? m_DataResult->m_Rarity : 0) + "_idle";
    // Pose and tracks are reset first, so nothing of an earlier showing lingers under the new
    // animation.
    m_AnimFuse->SetToSetupPose();
    m_AnimFuse->ClearTracks();
    if (!Kind::kRow.hasLevels) {
        m_AnimFuse->Set(0, idle, true);
        return;
    }
    m_AnimFuse->Set(0, color).OnComplete(Bind(this, [this, color, idle] {
        // Another animation may have taken the track by now; the idle must not cut it off.
        if (!m_AnimFuse || !m_AnimFuse->IsCurrent(0, color)) return;
        m_AnimFuse->SetToSetupPose();
        m_AnimFuse->ClearTracks();
        m_AnimFuse->Set(0, idle, true);
    }));
}

// The shared bodies live in this .cpp, so other files can link only against the kinds named here.
// A further kind needs a line here and an UpdateUI of its own.
template class PopupFusionResultOf<EquipmentModel>;
template class PopupFusionResultOf<AlchemyStoneModel>;
