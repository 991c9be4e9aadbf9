/*
 * Builds the pieces of hero screens and writes references to the finished widgets into variables
 * that the caller passes in, through which the screen later fills them. Stage and Cards work on
 * one HeroGrid: Stage creates it if needed and sets where the figure stands, and Cards gives it
 * the node and the prefab for its cards. Stage therefore has to be built before Cards, unless the
 * caller already has a grid.
 */
#include "loadout/heroes/hero_views.h"

#include "foundation/kit/kit.h"
#include "loadout/heroes/hero_grid.h"
#include "loadout/heroes/hero_widgets.h"
#include "rewards/slots/item_hero.h"

namespace HeroViews {

using namespace kit;

namespace {

// A hero's figure is about 1.3 units tall.
constexpr float kUnitsTall = 2.1f;

}  // namespace

View Details(Ref<PanelHeroDetails>& into) {
    return Make<PanelHeroDetails>([&into](PanelHeroDetails& panel) {
               into = panel;
               return Column({.gap = 4}, Title().Outlined().Named("TxtHeroName").Into(panel.txtHeroName),
                             // Narrow enough to stay clear of the figure that stands beside it on the loadout scene.
                             Row({.gap = 6}, Icon({}, 36).Named("ImgClass").Into(panel.imgElement),
                                 Text("Lv. 1/1").Outlined().Named("TxtLevel").Into(panel.txtLevel),
                                 Stars(1, 5, 20).Named("Stars").Into(panel.heroStar)),
                             Row({.gap = 18}, Price(icons::kSword, "0").Named("TxtDmg").Into(panel.txtDmg, "Label"),
                                 Price(icons::kHeart, "0").Named("TxtHp").Into(panel.txtHp, "Label")));
           })
        .Named("PanelHeroDetails");
}

View Stage(float height, Ref<HeroGrid>& grid) {
    // The second argument is the scale, in height per unit: a stage 420 tall gives 420 / 2.1 =
    // 200, so a figure of 1.3 units takes about 260 of it.
    return Showcase({440, height}, height / kUnitsTall, 16).Named("HeroStage").Do([&grid](Node& show) {
        // A grid the caller already holds is kept and merely gets a new stage, so its cards and
        // callbacks stay.
        if (!grid) grid = show.Add<HeroGrid>();
        grid->m_Stage = show.Child(0);
    });
}

View Stage(float height, Ref<Node>& stage) {
    return Showcase({440, height}, height / kUnitsTall, 16).Named("HeroStage").Do([&stage](Node& show) {
        stage = show.Child(0);
    });
}

View Cards(float height, Ref<HeroGrid>& grid) {
    return Scroll(Grid({.gap = 10, .columns = 4}).Named("GridHeroes").Do([&grid](Node& cards) {
               // With no grid the scroll is still laid out but stays empty, as nothing then knows
               // its node.
               if (!grid) return;
               grid->m_GridHeroesList = cards;
               grid->m_PrefabItemHero = Prefab<ItemHero>::Load(ItemHero::kTemplate);
           }))
        .Height(height)
        .Named("ScrollHeroes");
}

}  // namespace HeroViews
