#pragma once

// The bar of the player's resources over home's screens. Home registers how it is redrawn before main, so that what
// changes the resources below home can have it redrawn.
namespace HeaderBar {

using Redrawer = void (*)();
void SetRedrawer(Redrawer redrawer);
// Redraws the bar when one is up.
void Redraw();

}  // namespace HeaderBar
