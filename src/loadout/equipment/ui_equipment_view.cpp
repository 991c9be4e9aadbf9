#include "loadout/equipment/ui_equipment_view.h"

#include "foundation/kit/kit.h"
#include "loadout/equipment/ui_equipment.h"
#include "loadout/heroes/hero_views.h"

using namespace kit;

View LoadoutPanel(Ref<UIEquipment>& into) {
    return Make<UIEquipment>([&into](UIEquipment& tab) {
               into = tab;
               return Column({.gap = 16}, HeroViews::Stage(380, tab.m_Preview), HeroViews::Details(tab.panelHeroDetail),
                             Button("BtnHeroes", Tone::Info, Icon(icons::kShield, 40),
                                    Text("Heroes").Localized("heroes", LanguageCategory::Hero))
                                 .Size(300, 96)
                                 .OnTap(tab, &UIEquipment::OnSelectTabHero)
                                 .Into(tab.m_BtnHeroes));
           })
        .Named("PanelLoadout")
        .FillWidth()
        .Grow()
        .Hidden();
}
