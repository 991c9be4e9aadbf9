// The Loadout tab: the hero dancing between its six gear slots (weapon, helmet, gloves on the left; armor, belt, boots
// on the right), its details (beside the figure on a tablet: LoadoutFit), the roster, merge and stone buttons, and
// below them the gear not worn, in two sections (its items, then its merge materials) that the thumb scrolls, with the
// materials held and the sort button.

#include "loadout/equipment/ui_equipment_view.h"

#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "loadout/equipment/gear_views.h"
#include "loadout/equipment/loadout_fit.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/ui_equipment.h"
#include "loadout/heroes/hero_views.h"

using namespace kit;

namespace {

constexpr float kTabSlot = 96;

}  // namespace

View LoadoutPanel(Ref<UIEquipment>& into) {
    return Make<UIEquipment>([&into](UIEquipment& tab) {
               into = tab;
               LoadoutFit& fit = tab.GetNode().Add<LoadoutFit>();
               return Column(
                   {.gap = 10},
                   GearViews::Slots(tab.playerEquipmentUI, kTabSlot,
                                    Row({.gap = 0}, HeroViews::Stage(300, tab.m_Stage).Grow(),
                                        Column({.gap = 0}).Named("DetailsBeside").Hidden().Do([&fit](Node& node) {
                                            fit.m_Beside = node;
                                        }))),
                   HeroViews::Details(tab.panelHeroDetail).Do([&fit](Node& node) { fit.m_Details = node; }),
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
                   GearViews::Inventory(tab.panelListEquipments).Do([&tab](Node& node) {
                       PanelListEquipments& list = *node.Get<PanelListEquipments>();
                       list.uIEquipment = tab;
                       tab.contentRect = UiRect::Of(*list.verticalParentList);
                   }));
           })
        .Named("PanelLoadout")
        .FillWidth()
        .Grow()
        .Hidden();
}
