/*
 * Keeps the stone screen in step with the save. Show and the reload message both lead to
 * OnReloadEquipment, which redraws the socket board, the stat totals with their perk rows, and the
 * red dot on the merge button. The totals and perks are worked out anew each time from the
 * equipped stones. The two click handlers open the stone list and the merge panel.
 */
#include "loadout/alchemy/popup_alchemy.h"

#include <fmt/format.h>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/util/alchemy_perks.h"
#include "foundation/util/scene_utils.h"
#include "loadout/alchemy/alchemy_perk_item.h"
#include "loadout/alchemy/panel_alchemy_fuse.h"
#include "loadout/alchemy/panel_alchemy_item.h"
#include "loadout/alchemy/player_alchemy_ui.h"
#include "rules/fusion/fusion.h"

void PopupAlchemy::OnCreate() {
    SingletonPopup::OnCreate();
    // Container and list are emptied together, so the list holds no destroyed rows and position i
    // in it matches a row made later.
    if (m_PerkItemContainer) m_PerkItemContainer->DestroyChildren();
    m_ListAlchemyPerkItem.clear();
}

void PopupAlchemy::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT, &PopupAlchemy::OnReloadEquipment);
}

void PopupAlchemy::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
}

void PopupAlchemy::Show() {
    SingletonPopup::Show();
    // A reload posted while the popup was disabled had no receiver here, so showing it redraws
    // from the save.
    OnReloadEquipment();
}

void PopupAlchemy::Hide() {
    SingletonPopup::Hide();
}

void PopupAlchemy::OnReloadEquipment() {
    if (playerAlchemyUI) playerAlchemyUI->LoadData();
    LoadAlchemyStat();
    UpdateBtnMerge();
}

void PopupAlchemy::LoadAlchemyStat() {
    for (const Ref<AlchemyPerkItem>& row : m_ListAlchemyPerkItem)
        if (row) row->SetActive(false);
    float attack = 0, health = 0;
    std::vector<GameUtils::StonePerk> perks;
    for (const Shared<AlchemyStoneModel>& stone : DBHelper::GetListEquippedAlchemyStonesWithoutNull()) {
        const float stat = GameUtils::GetMainAlchemyStats(*stone);
        (stone->m_EquipType == EquipmentType::hp_alchemy_stone ? health : attack) += stat;
        // Each perk keeps its stone beside it, because the row also needs the stone's name, kind
        // and rarity.
        for (GameUtils::StonePerk& perk : GameUtils::GetAlchemyPerksModel(stone)) perks.push_back(std::move(perk));
    }
    if (m_NoSkillMsg) m_NoSkillMsg->SetActive(perks.empty());
    for (size_t i = 0; i < perks.size(); ++i) {
        if (i >= m_ListAlchemyPerkItem.size()) {
            // Without a maker or container no further rows appear, but the totals below are still
            // written.
            if (!m_PrefAlchemyPerkItem || !m_PerkItemContainer) break;
            m_ListAlchemyPerkItem.push_back(m_PrefAlchemyPerkItem(*m_PerkItemContainer));
        }
        const Ref<AlchemyPerkItem>& row = m_ListAlchemyPerkItem[i];
        if (!row) continue;
        row->SetActive(true);
        const AlchemyStoneModel& stone = *perks[i].first;
        row->SetEquipmentPerk(stone.m_NameCode, stone.m_EquipType == EquipmentType::atk_alchemy_stone, *perks[i].second,
                              stone.m_Rarity);
    }
    if (txtAtk) txtAtk->SetText(fmt::format("+{}", attack));
    if (txtHp) txtHp->SetText(fmt::format("+{}", health));
}

void PopupAlchemy::UpdateBtnMerge() {
    if (m_MergeBtn) MyUtils::ShowNoticeOnObject(m_MergeBtn, OfflineLogic::CanFuseAlchemy());
}

void PopupAlchemy::OnClickMyStones() {
    PanelAlchemyItem::getInstance().Show();
}

void PopupAlchemy::ClickMerge() {
    PanelAlchemyFuse::getInstance().Show();
}
