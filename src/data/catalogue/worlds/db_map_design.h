#pragma once

#include <string>
#include <vector>

#include "data/enums/map_expand_type.h"
#include "engine/core/math.h"
#include "engine/reflect/fields.h"

// One map design: how its field is laid out and grows, what its ground and scattered details look like, and the
// colours those details are drawn in. Each row becomes the design's template, named after its MapPartType.
struct DBMapDesign {
    int id = 0;
    std::string name_code;  // a MapPartType name
    MapExpandType expand = MapExpandType::Infinity;
    float tile = 10.24f;         // the edge of a tile, in world units
    Vec2 field{10.24f, 10.24f};  // a Square map's walled field; an OnlyVertical map's width between its walls is x
    std::string ground;          // the floor, repeated over each tile: "Maps/Downtown/Ground"
    std::string outside;         // what lies beyond the walls, repeated
    std::string border;          // along the walls, repeated down their length
    std::vector<std::string> scenery;  // details scattered over every tile
    int scenery_per_tile = 6;
    std::vector<std::string> palette;  // "#rrggbb" tints that the details are drawn in, one at random each
    std::vector<Vec2> places;          // where boxes and traps may stand, as shares of a tile from its middle
    std::vector<Vec2> trap_places;     // where only traps may
    int fence_radius = 0;              // the boss arena's ring; 0 for a rectangle of fence_half
    Vec2 fence_half{5, 5};

    GV_FIELDS(id, name_code, expand, tile, field, ground, outside, border, scenery, scenery_per_tile, palette, places,
              trap_places, fence_radius, fence_half);

    std::string getId() const { return name_code; }
};
