#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

class Json;

// What a level sets out on its map besides enemies: the zones of the first run's lessons and of the one-off tips, the
// markers that report how far players get, the hidden chest; the hazards (a beam between two emitters, a chasm, and
// the zone that moves the hero's respawn point); the ground that sinks and rises, the ice that breaks, the block that
// crushes and the plane that knows its facing; and the item box and the signal that shots break.
GV_ENUM(LevelPlaceKind, Lesson, Tip, Marker, HiddenChest, Beam, Chasm, Respawn, Ground, Ice, Block, Plane, ItemBox,
        Signal);

// One of them, as the level's JSON keeps it. Places are in world units from where the hero starts. A zone is a box, or
// with `m_Around` above 0 a square frame of that half-width round the start, which the hero crosses whichever way it
// walks.
struct LevelPlaceModel {
    LevelPlaceKind m_Kind = LevelPlaceKind::Tip;
    Vec2 m_Pos{0, 0};
    Vec2 m_Size{2, 2};
    float m_Around = 0;
    std::string m_Code;     // a lesson's step, a member of the tutorial's codes; a tip's code, also its text's
    bool m_End = false;     // a lesson zone that ends its step rather than starting it
    bool m_Once = false;    // a lesson zone that starts its step in the player's first run only
    bool m_Lock = false;    // a lesson's start hides the controls and stops the hero
    bool m_Always = false;  // a tip shown on every pass, not once
    float m_Delay = 0;      // seconds of game time before a lesson's step starts
    float m_Time = 5;       // a tip's seconds on screen; a beam's from a switch-on to the switch-off; a ground's up
    float m_TimeOff = 2;    // a beam's seconds from a switch-off to the next switch-on; a ground's down
    float m_Length = 4;     // a beam's length, up from its place
    float m_Share = 25;     // the percent of the hero's hit points that a fall into a chasm costs
    float m_Turn = 0;       // a plane's turn, degrees counter-clockwise
    int m_Item = 0;         // what an item box drops, an ItemType value

    Shared<LevelPlaceModel> Clone() const { return ShareCopy(*this); }
    Json ConvertToJSON() const;
    // False, with a warning, for a text that cannot be read.
    bool ParseData(std::string_view data);
};
