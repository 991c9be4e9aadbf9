#pragma once

#include "engine/core/callback.h"
#include "engine/input/input.h"

class Node;

// Gives each key press to one taker: the front-most of those that offered to take it in that frame. Whatever may
// answer a key offers it from its hooks, every frame, with the node that stands for it on screen; the presses go out
// at the end of the frame, so that what one press opens does not take the same press. In front means on a canvas
// drawn later, then later in the tree; a node on no canvas (a scene's own) stands behind every canvas.
namespace UiKeys {

// Whether the key has its edge this frame: the back key on its release, as the device's does; the others as they go
// down.
bool Struck(Key key);
// Where an offer stands among those of its canvas: a control lit for the keys stands before the canvas's others.
enum class Stand { Placed, Lit };

// Offers to run `take` on this frame's stroke of `key`, if it has one, for the node `owner`.
void Offer(Key key, const Node& owner, Action<> take);
// The same for either of two keys (Enter and Space, ← and A): one stroke of both still runs `take` once.
void Offer(Key key, Key other, const Node& owner, Action<> take, Stand stand = Stand::Placed);

}  // namespace UiKeys
