// The objects that a level sets on its map: "LevelDesign/MapObjects/" + name.
//
//     ItemBox          a static crate that shots break; its "Collider" child is what they hit
//     ShootableSignal  a target on a post, with a disc behind it
//     MovableGround    a slab of ground, with the dust it raises as it moves
//     IcePlatform      ice that the hero breaks by stepping on it (a trigger on Platform)
//     DestructBlock    a pushable block (PhysicsObject) that crushes enemies
//     ReflexPlane      a polished plane on Ground that knows its facing, a low wall to all else

#include "enemies/hazards/platforms.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

constexpr int kGroundOrder = 10;
// Standing things sort far above the ground pieces at 10, so the hero's level reads as objects on
// a floor. Dust and shards use the ground order plus one, which keeps them over their own slab but
// under what stands on it.
constexpr int kStandingOrder = 100;

std::string Path(std::string_view name) {
    return fmt::format("LevelDesign/MapObjects/{}", name);
}

void BuildItemBox(ItemBoxController& box) {
    Node& root = box.GetNode();
    box.m_RigidBody = root.Add<Body>(BodyType::Static);
    // The collider gets a child of its own because breaking the box deactivates the collider's
    // whole node. On the root, that would also hide the look before its burst could play.
    Node& collider = root.AddChild("Collider");
    collider.SetLayer(Layers::ShootableObject);
    collider.SetTag(GameTag::SHOOTABLE_OBJ);
    // Centred at 0.3 and 0.55 high, so it covers 0.025 to 0.575 above the foot.
    box.m_Collider = collider.Add<BoxCollider>(Vec2{0.7f, 0.55f}, Collider::Solid, Vec2{0, 0.3f});
    root.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.9f, 0.25f});
    box.m_Anim = root.AddChild("Look").Add<Rig>("Hazards/ItemBox");
    box.m_Anim->SetSortingOrder(kStandingOrder);
}

void BuildShootableSignal(ShootableSignal& signal) {
    Node& root = signal.GetNode();
    // A separate node, since the signal switches the disc off by deactivating the node of m_SprBG;
    // the rig beside it is unaffected. At order 99 the disc lies right behind the target.
    Node& back = root.AddChild("BG", {0, 0.77f});
    back.SetLocalScale(1.1f);
    signal.m_SprBG = back.Add<SpriteRenderer>("Fx/Disc", kStandingOrder - 1);
    signal.m_SprBG->SetColor(Color::Hex(0x3a2d4d, 0.35f));
    signal.m_Anim = root.AddChild("Look").Add<Rig>("Hazards/ShootableSignal");
    signal.m_Anim->SetSortingOrder(kStandingOrder);
}

void BuildMovableGround(MovableGround& ground) {
    Node& root = ground.GetNode();
    root.Add<SpriteRenderer>("Hazards/MovableGround", kGroundOrder);
    // Loops until it is stopped and does not start by itself: MovableGround plays it when a move
    // begins and stops it when the move ends. At 10 puffs a second living 0.8 to 1.2 seconds,
    // about 8 to 12 are in the air at once.
    ground.m_Smoke = root.AddChild("Dust", {0, -0.7f})
                         .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Smoke"),
                                                               .rate = 10,
                                                               .loop = true,
                                                               .playOnEnable = false,
                                                               .lifetime = {0.8f, 1.2f},
                                                               .area = {2.2f, 0.2f},
                                                               .speed = {0.2f, 0.5f},
                                                               .spread = 70,
                                                               .size = {0.3f, 0.5f},
                                                               .endScale = 1.6f,
                                                               .color = Color::Hex(0xcfc6b0, 0.6f)},
                                              kGroundOrder + 1);
}

void BuildIcePlatform(IcePlatform& ice) {
    Node& root = ice.GetNode();
    root.SetLayer(Layers::Platform);
    root.SetTag(GameTag::PLATFORM);
    ice.m_RigidBody = root.Add<Body>(BodyType::Static);
    // A trigger, so the hero can walk onto the ice and set off the break instead of bumping into
    // its edge. It sits on the root because the drop to the floor ignores hits on that node alone;
    // on a child, the ice could take itself for the floor.
    ice.m_Collider = root.Add<BoxCollider>(Vec2{1.7f, 0.9f}, Collider::Trigger);
    ice.m_SprIce = root.AddChild("Ice").Add<SpriteRenderer>("Hazards/IcePlatform", kGroundOrder);
    // Kept on its own node, which IcePlatform holds inactive until the break. Shards are thrown
    // for 0.2 seconds and live at most 0.7, so they are gone by 0.9, well before the platform is
    // switched off at 2 seconds.
    ice.m_FXBreak = root.AddChild("Break").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Shard"),
                                                                                .burst = 14,
                                                                                .duration = 0.2f,
                                                                                .playOnEnable = false,
                                                                                .lifetime = {0.4f, 0.7f},
                                                                                .area = {1.4f, 0.6f},
                                                                                .speed = {1.5f, 3},
                                                                                .drag = 3,
                                                                                .size = {0.1f, 0.2f},
                                                                                .endScale = 0.3f,
                                                                                .spin = {-300, 300},
                                                                                .color = Color::Hex(0xcdeaff)},
                                                               kGroundOrder + 1);
}

void BuildDestructBlock(DestructBlock& block) {
    Node& root = block.GetNode();
    root.SetLayer(Layers::PhysicsObject);
    root.SetTag(GameTag::PHYSICS_OBJECT);
    Body& body = root.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 20;
    block.m_RigidBody = body;
    // Leaves rotation free as well as movement, because a spinning block can crush enemies too.
    body.SetConstraints(Constraints::None);
    // On the root beside the body, for the same reason as the ice's: the drop to the floor must
    // recognise the block's own collider.
    block.m_Collider = root.Add<BoxCollider>(Vec2{0.8f, 0.8f});
    root.AddChild("Look").Add<SpriteRenderer>("Hazards/DestructBlock", kStandingOrder);
}

void BuildReflexPlane(ReflexPlane& plane) {
    Node& root = plane.GetNode();
    root.SetLayer(Layers::Ground);
    root.SetTag(GameTag::GROUND);
    // Only 0.2 thick, while the sprite is drawn 0.44 high, so the visible plane reaches past its
    // solid part. A plane that is turned after creation needs UpdateNormal called, or its stored
    // facing stays the old one.
    plane.m_Collider = root.Add<BoxCollider>(Vec2{3, 0.2f});
    root.AddChild("Look").Add<SpriteRenderer>("Hazards/ReflexPlane", kStandingOrder).SetSize({3, 0.44f});
}

// Uses the controller's own constant, which spells the same folder that Path adds for the rest, so
// code that loads the box by that constant finds this template.
GV_TEMPLATE(ItemBoxController::kPath, BuildItemBox);
GV_TEMPLATE(Path("ShootableSignal"), BuildShootableSignal);
GV_TEMPLATE(Path("MovableGround"), BuildMovableGround);
GV_TEMPLATE(Path("IcePlatform"), BuildIcePlatform);
GV_TEMPLATE(Path("DestructBlock"), BuildDestructBlock);
GV_TEMPLATE(Path("ReflexPlane"), BuildReflexPlane);

}  // namespace
