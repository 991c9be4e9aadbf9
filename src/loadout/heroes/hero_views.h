#pragma once

#include "foundation/kit/view.h"

class HeroGrid;
class PanelHeroDetails;
class PanelHeroUpgrade;

// The views that the roster, the loadout tab and the stand-alone loadout share.
namespace HeroViews {

// Name, level, stars, attack and health.
kit::View Details(Ref<PanelHeroDetails>& into);
// Where the chosen hero dances, `height` tall; it makes the grid that holds the figure when `grid` is empty.
kit::View Stage(float height, Ref<HeroGrid>& grid);
// The same stage for a screen that places its figure itself: `stage` is the node the figure stands on.
kit::View Stage(float height, Ref<Node>& stage);
// The cards, in a scroll `height` tall, on the grid of Stage.
kit::View Cards(float height, Ref<HeroGrid>& grid);
// The hero's level-up and evolve tabs, hidden until opened; its details are laid out by the screen that holds it
// (panel_hero_upgrade_template.cpp).
kit::View UpgradePanel(Ref<PanelHeroUpgrade>& into);

}  // namespace HeroViews
