#include "loadout/equipment/ui_equipment.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "loadout/heroes/hero_grid.h"
#include "loadout/heroes/hero_widgets.h"
#include "loadout/heroes/popup_heroes.h"

void UIEquipment::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_RELOAD_HERO, [this] { DoReloadEquipment(false); });
}

void UIEquipment::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_RELOAD_HERO);
}

void UIEquipment::Show() {
    SetActive(true);
    GetNode().SetLocalScale({1, 1});
    DoReloadEquipment(true);
}

void UIEquipment::Hide() {
    if (m_Preview) m_Preview->DestroyPreview();
    SetActive(false);
}

void UIEquipment::OnSelectHero(Shared<HeroModel> hero) {
    if (!hero) return;
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    if (m_Preview) m_Preview->ShowHero(*hero);
    if (panelHeroDetail) panelHeroDetail->SetHero(hero);
    // TODO(loadout): the six slots of the shown hero (PlayerEquipmentUI::LoadData).
}

void UIEquipment::DoReloadEquipment(bool) {
    if (!IsActive()) return;
    OnSelectHero(DBHelper::GetCurrentHero());
    // TODO(loadout): with the list too, the inventory and its materials (PanelListEquipments::UpdateUI).
}

void UIEquipment::OnSelectTabHero() {
    if (m_Preview) m_Preview->DestroyPreview();
    PopupHeroes& roster = PopupHeroes::getInstance();
    roster.uiEquipment = *this;
    roster.Show();
}
