#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"

#include "engine/core/color.h"
#include "engine/core/math.h"

class Node;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// The pieces that the card skills' templates are drawn from: a picture, a soft glow under it, a steady sparkle that
// trails it and a burst that it plays once.
namespace SkillLooks {

SpriteRenderer& Picture(Node& node, std::string_view sprite, Vec2 size, int order = 156);
SpriteRenderer& Glow(Node& node, Color color, Vec2 size, int order = 155);
// Left behind in the world as the node moves.
ParticleSystem& Trail(Node& node, Color color, float width, int order = 154);
// Played when asked, not when switched on.
ParticleSystem& Burst(Node& node, Color color, float speed, int order = 158);
// A ribbon that fades behind the node, of this width where it starts.
TrailRenderer& Ribbon(Node& node, Color color, float width, float lifetime, int order = 153);

// Every ribbon below the node, to restart with each flight.
std::vector<Ref<TrailRenderer>> Ribbons(const Node& node);
// Wiped and drawing again, for a fresh flight.
void RestartRibbons(const std::vector<Ref<TrailRenderer>>& ribbons);
// Off, drawing nothing more.
void EndRibbons(const std::vector<Ref<TrailRenderer>>& ribbons);

}  // namespace SkillLooks
