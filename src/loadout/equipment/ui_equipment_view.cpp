// The Loadout tab: the hero dancing between its six gear slots (weapon, helmet, gloves on the left; armor, belt, boots
// on the right), its details, the roster, merge and stone buttons, and below them the gear not worn, in a grid that
// the thumb scrolls, with the materials held and the sort button.

#include "loadout/equipment/ui_equipment_view.h"

#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "loadout/equipment/equipment_helper.h"
#include "loadout/equipment/equipment_material.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/player_equipment_ui.h"
#include "loadout/equipment/ui_equipment.h"
#include "loadout/heroes/hero_views.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

constexpr float kSlot = 96;
constexpr float kCell = 100;

// An empty frame of the slot's kind, with the worn item over it.
View GearSlot(std::string_view type, Ref<BasicSlotItem>& into) {
    return Stack(Socket("Images/Equipment/Icon/" + std::string(type)).Cover(),
                 Instance("Prefabs/UI/Items/BasicSlotItem").Named("Slot_" + std::string(type)).Cover().Into(into))
        .Size(kSlot);
}

View MaterialEntry(PanelListEquipments& list) {
    return Make<EquipmentMaterial>([&list](EquipmentMaterial& entry) {
               list.m_Materials.push_back(entry);
               return Row({.gap = 4}, Icon({}, 30).Into(entry.imgIcon),
                          Text("0").FontSize(font::kSmall).Outlined().Into(entry.txtValue))
                   .OnTap(entry, &EquipmentMaterial::Click);
           })
        .Named("Material")
        .Hidden();
}

View Inventory(UIEquipment& tab) {
    return Make<PanelListEquipments>([&tab](PanelListEquipments& list) {
               tab.panelListEquipments = list;
               list.uIEquipment = tab;
               list.equipmentHelper = list.GetNode().GetOrAdd<EquipmentHelper>();
               return Column({.gap = 6},
                             Row({.gap = 10}, Row({.gap = 12}, Times(6, MaterialEntry(list))).Named("Materials").Grow(),
                                 SmallButton("BtnSort", "By Slot", Tone::Neutral)
                                     .OnTap(list, &PanelListEquipments::ClickSort)
                                     .Into(list.txtSort, "Label")),
                             Well(List({.size = {kCell, kCell}, .lanes = 5, .gap = 10, .padding = 8},
                                       Instance("Prefabs/UI/Items/BasicSlotItem").Size(kCell))
                                      .Into(list.m_List)
                                      .On(&UiList::m_OnFill, list, &PanelListEquipments::Fill)
                                      .Named("ListEquipments"))
                                 .Grow());
           })
        .Named("PanelListEquipments")
        .FillWidth()
        .Grow();
}

View Slots(UIEquipment& tab) {
    return Make<PlayerEquipmentUI>([&tab](PlayerEquipmentUI& slots) {
               tab.playerEquipmentUI = slots;
               slots.equipmentHelper = slots.GetNode().GetOrAdd<EquipmentHelper>();
               return Row({.gap = 0},
                          Column({.gap = 10}, GearSlot("weapon", slots.slotWeapon),
                                 GearSlot("helmet", slots.slotHelmet), GearSlot("gloves", slots.slotGloves)),
                          HeroViews::Stage(300, tab.m_Preview).Grow(),
                          Column({.gap = 10}, GearSlot("armor", slots.slotArmor), GearSlot("belt", slots.slotBelt),
                                 GearSlot("boots", slots.slotBoots)));
           })
        .Named("PlayerEquipmentUI")
        .FillWidth();
}

}  // namespace

View LoadoutPanel(Ref<UIEquipment>& into) {
    return Make<UIEquipment>([&into](UIEquipment& tab) {
               into = tab;
               return Column(
                   {.gap = 10}, Slots(tab), HeroViews::Details(tab.panelHeroDetail),
                   Row({.gap = 12},
                       Button("BtnHeroes", Tone::Info, Icon(icons::kShield, 34),
                              Text("Heroes").Localized("heroes", LanguageCategory::Hero))
                           .Size(190, 80)
                           .Add(Badge().Named("icon_notice").Hidden())
                           .OnTap(tab, &UIEquipment::OnSelectTabHero)
                           .Into(tab.m_BtnHeroes),
                       Button("BtnMerge", Tone::Reward, Text("Merge").Localized("merge", LanguageCategory::Equipment))
                           .Size(190, 80)
                           .Add(Badge().Named("icon_notice").Hidden())
                           .OnTap(tab, &UIEquipment::ClickMerge)
                           .Into(tab.m_BtnMerge),
                       Button("BtnAlchemy", Tone::Neutral,
                              Text("Stones").Localized("alchemy", LanguageCategory::Equipment))
                           .Size(190, 80)
                           .Add(Badge().Named("icon_notice").Hidden())
                           .OnTap(tab, &UIEquipment::ClickAlchemy)
                           .Into(tab.m_BtnAlchemy)),
                   Inventory(tab));
           })
        .Named("PanelLoadout")
        .FillWidth()
        .Grow()
        .Hidden();
}
