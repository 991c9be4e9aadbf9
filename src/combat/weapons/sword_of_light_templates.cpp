// The sword of light's blasts: a crescent of light that flies open side first, gold for the sword and white-blue for
// the blessed blade.

#include "combat/weapons/sword_blast.h"
#include "combat/weapons/sword_of_light_skill.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// Builds either blade's blast on a fresh node; the two differ only in picture and glow colour. The
// rig field stays unset, so SwordBlast skips its animation steps and shows the blast through the
// sprite and the trail.
void BuildBlast(SwordBlast& blast, std::string_view picture, Color glow) {
    Node& node = blast.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // A kinematic body is not pushed about by contacts, and a trigger reports overlaps without
    // blocking, so the blast can pass through the enemies it touches.
    blast.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    blast.m_Collider = node.Add<CircleCollider>(0.35f, Collider::Trigger);
    blast.m_Range = 5;
    Node& look = node.AddChild("Look");
    // One sorting step below the picture, so the glow lies behind it.
    look.Add<SpriteRenderer>("Fx/Glow", 155).SetColor(glow.WithAlpha(0.45f));
    look.Add<SpriteRenderer>(picture, 156).SetSize({0.5f, 0.9f});
    blast.m_SwordBlastSprite = look;
    // Sits behind the middle and emits towards 180 degrees, the node's own back. StartMove turns
    // the node along the flight by default, so the trail streams out behind in any direction.
    blast.m_SwordBlastParticle = node.AddChild("Trail", {-0.2f, 0})
                                     .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                           .additive = true,
                                                                           .rate = 30,
                                                                           .loop = true,
                                                                           .lifetime = {0.15f, 0.25f},
                                                                           .speed = {0, 0.3f},
                                                                           .direction = 180,
                                                                           .spread = 40,
                                                                           .size = {0.05f, 0.1f},
                                                                           .endScale = 0.2f,
                                                                           .color = glow},
                                                          60);
}

}  // namespace

// The paths are the same constants that the two skills give to LoadBlast, which ties each skill to
// its template; changing a constant moves both ends together.
GV_TEMPLATES([] {
    Templates::Register(SwordOfLightSkill::kBlastPath, [](Node& root) {
        BuildBlast(root.Add<SwordBlast>(), "Weapons/SwordOfLightBlast", Color::Hex(0xffd84a));
    });
    Templates::Register(BlessedBladeSkill::kBlastPath, [](Node& root) {
        BuildBlast(root.Add<SwordBlast>(), "Weapons/SwordOfLightBlastEvo", Color::Hex(0x9fd8ff));
    });
});
