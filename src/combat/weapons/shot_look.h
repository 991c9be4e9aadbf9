#pragma once

#include <string_view>

#include "engine/core/color.h"

class SkillProjectile;

// The look that the hero's round shots share: a picture in a glow with sparkles about it, on a trigger body in the
// hero's bullet layer, and a shower of sparks for its burst. `size` is the picture's width in units; the body is a
// little smaller.
void BuildOrbShot(SkillProjectile& shot, std::string_view picture, float size, Color glow);
