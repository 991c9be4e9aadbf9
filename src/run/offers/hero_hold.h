#pragma once

// A popup of the run that wants the player's attention, without pausing the run, holds the hero still while it is
// open: no control, and a body that nothing pushes. It also counts as the perk popup on screen, so that none opens
// over it.
namespace HeroHold {

void Hold();
void Release();

}  // namespace HeroHold
