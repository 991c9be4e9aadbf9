#pragma once

// What a node's colliders are to physics; layers.cpp says which layers meet. A child does not inherit its parent's.
namespace Layers {

enum : int {
    Default,          // Meets everything, so it is the wrong place for anything numerous.
    Ground,           // Walls, fences and the arena's edge.
    Platform,         // Ledges and ice.
    PhysicsObject,    // Solid things on the map.
    ShootableObject,  // Map objects that the hero's shots break.
    Hero,             // The hero's solid body, and decoys that enemies run into.
    HeroHitBox,       // Where the hero or a decoy takes shots.
    HeroGround,       // Feels for the floor.
    HeroWall,         // Concerns the hero alone: zones, support items, markers.
    HeroShield,       // Stops enemy bullets.
    HeroBullet,       // Triggers that hurt enemies: shots, slashes, auras.
    Summon,           // Solids on the hero's side, which bump into enemies but pass through the hero.
    Enemy,            // A walking enemy's body and hit box.
    FlyEnemy,         // A flying one's, which pass over the crowd and over map objects; area attacks look on both.
    ZombieBullet,     // Enemy bullets.
    Hazard,           // Triggers that hurt the hero: slashes, beams, clouds, traps.
    ItemDrop,         // Pickups.
    Collector,        // The hero's reach for pickups.
    CamBox,           // What the camera sees.
    MapTile,          // Waits for the camera to come near.
    Chasm,            // A drop in the ground: heroes' hit boxes and walking enemies fall in.
    HeroSensor,       // A trigger of the hero's own that feels its zones, beside the body that meets them.
};

}  // namespace Layers
