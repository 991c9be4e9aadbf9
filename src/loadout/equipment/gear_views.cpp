/*
 * Builds the worn gear and the inventory as views and fills in the component behind each. Slots
 * and Inventory return a view whose builder hands the new component to the caller through `into`,
 * gives it an EquipmentHelper, binds its references and returns the layout. Both capture `into` by
 * reference, so that variable has to live until the builder has run, while the numbers and the
 * optional views are copied.
 */
#include "loadout/equipment/gear_views.h"

#include "foundation/kit/kit.h"
#include "foundation/loaders/templates.h"
#include "loadout/equipment/equipment_helper.h"
#include "loadout/equipment/equipment_material.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/player_equipment_ui.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

// `type` serves twice: "weapon" gives the frame picture "Images/Equipment/Icon/weapon" and the
// node name "Slot_weapon". Both layers cover the slot, so `size` alone sets how big it is.
View GearSlot(std::string_view type, float size, Ref<BasicSlotItem>& into) {
    return Stack(Socket("Images/Equipment/Icon/" + std::string(type)).Cover(),
                 Instance("Prefabs/UI/Items/BasicSlotItem").Named("Slot_" + std::string(type)).Cover().Into(into))
        .Size(size);
}

// One entry of the material row: the material's icon and the count held.
void BuildEquipmentMaterial(EquipmentMaterial& entry) {
    Compose(entry, Row({.gap = 4}, Icon({}, 30).Into(entry.imgIcon),
                       Text("0").FontSize(font::kSmall).Outlined().Into(entry.txtValue))
                       .OnTap(entry, &EquipmentMaterial::Click)
                       .Named("EquipmentMaterial"));
}

}  // namespace

// Inventory loads its material prefab by this same constant, so the registration and the load stay
// on one name.
GV_TEMPLATE(PanelListEquipments::kMaterialTemplate, BuildEquipmentMaterial);

namespace GearViews {

View Slots(Ref<PlayerEquipmentUI>& into, float size, std::optional<View> middle) {
    return Make<PlayerEquipmentUI>([&into, size, middle](PlayerEquipmentUI& slots) {
               into = slots;
               slots.equipmentHelper = slots.GetNode().GetOrAdd<EquipmentHelper>();
               const View weapon = GearSlot("weapon", size, slots.slotWeapon);
               const View helmet = GearSlot("helmet", size, slots.slotHelmet);
               const View gloves = GearSlot("gloves", size, slots.slotGloves);
               const View armor = GearSlot("armor", size, slots.slotArmor);
               const View belt = GearSlot("belt", size, slots.slotBelt);
               const View boots = GearSlot("boots", size, slots.slotBoots);
               // Without a middle the six stand in one row: at size 100 with gaps of 10 that is 6
               // * 100 + 5 * 10 = 650 wide. With one they form two columns, each 3 * 100 + 2 * 10
               // = 320 high, and the middle grows into the width left over.
               if (!middle) return Row({.gap = 10}, weapon, helmet, gloves, armor, belt, boots);
               return Row({.gap = 0}, Column({.gap = 10}, weapon, helmet, gloves), middle->Grow(),
                          Column({.gap = 10}, armor, belt, boots));
           })
        .Named("PlayerEquipmentUI")
        .FillWidth();
}

View Inventory(Ref<PanelListEquipments>& into, int lanes, std::optional<View> footer) {
    return Make<PanelListEquipments>([&into, lanes, footer](PanelListEquipments& list) {
               into = list;
               list.equipmentHelper = list.GetNode().GetOrAdd<EquipmentHelper>();
               list.prefab_SlotItem = Prefab<BasicSlotItem>::Load(PanelListEquipments::kSlotTemplate);
               list.prefab_Material = Prefab<EquipmentMaterial>::Load(PanelListEquipments::kMaterialTemplate);
               const View materials = Row({.gap = 12}).Named("Materials").Into(list.listMaterialHolder);
               // Until the first press the button names the order the list starts in.
               const View sort = SmallButton("BtnSort", "By Rarity", Tone::Neutral)
                                     .Localized("by_rarity", LanguageCategory::Equipment)
                                     .OnTap(list, &PanelListEquipments::ClickSort)
                                     .Into(list.txtSort, "Label");
               // Both grids share these settings, so their columns line up.
               const Flow cells{.gap = 10, .justify = UiAlign::Start, .columns = lanes};
               const View sections =
                   Well(Scroll(Column({.gap = 10},
                                      Grid(cells).Named("ListEquipments").Into(list.listEquipmentItemHolder),
                                      Caption("Merge materials")
                                          .Localized("merge_materials", LanguageCategory::Equipment)
                                          .Named("MergingMaterialsTitle")
                                          .Hidden()
                                          .Into(list.mergingMaterialsTitle),
                                      Grid(cells).Named("ListMergingMaterials").Into(list.listMergingMaterialsHolder))
                                   .FillWidth()
                                   .Named("VerticalParentList")
                                   .Into(list.verticalParentList)))
                       .Grow();
               // `listMaterial` differs between the two layouts. Here it is the row that also
               // holds the sort button, so hiding it hides the button too; with a footer it is the
               // materials row itself, the same node as listMaterialHolder, and the button stays.
               if (!footer)
                   return Column({.gap = 6}, Row({.gap = 10}, materials.Grow(), sort).Into(list.listMaterial),
                                 sections);
               return Column({.gap = 6}, materials.FillWidth().Into(list.listMaterial), sections,
                             Row({.gap = 12}, *footer, Spacer().Grow(), sort).FillWidth());
           })
        .Named("PanelListEquipments")
        .FillWidth()
        .Grow();
}

}  // namespace GearViews
