// The old sword's stroke, and the waves that the old sword and the amethyst blade throw with the sword-wave gear.

#include "combat/skills/melee_projectile.h"
#include "combat/weapons/old_sword_skill.h"
#include "combat/weapons/sword_blast.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The stroke's hit box covers the arc in front of the hand that the drawing sweeps.
void BuildSlash(MeleeProjectile& slash) {
    Node& node = slash.GetNode();
    Node& boxNode = node.AddChild("DamBox");
    boxNode.SetLayer(Layers::HeroBullet);
    // Kinematic, so the box goes where its node goes and no force moves it; the trigger collider
    // reports overlaps without pushing enemies.
    boxNode.Add<Body>(BodyType::Kinematic);
    // At scale 1 the circle reaches from 0.03 behind the hand to 1.13 in front of it, and
    // ScaleSwing's factor stretches both.
    boxNode.Add<CircleCollider>(0.58f, Collider::Trigger, Vec2{0.55f, 0});
    MeleeDamBox& box = boxNode.Add<MeleeDamBox>();
    Rig& effect = boxNode.AddChild("Effect").Add<Rig>("Weapons/OldSwordSlash");
    effect.SetSortingOrder(156);
    box.m_Effect = effect;
    box.m_SkinName = "Normal";
    // The box starts switched off, so a slash fresh from the template touches nobody.
    boxNode.SetActive(false);
    // OldSwordSkill reaches the box through this reference to set its owner and skin.
    slash.m_MeleeDmgBox = box;
}

// Both swords' waves are built here and differ in the tint alone, which colours the glow and not
// the arc.
void BuildWave(SwordBlast& wave, Color tint) {
    Node& node = wave.GetNode();
    node.SetLayer(Layers::HeroBullet);
    wave.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    wave.m_Collider = node.Add<CircleCollider>(0.4f, Collider::Trigger);
    wave.m_Range = 3;
    Node& look = node.AddChild("Look", {-0.3f, 0});
    Rig& arc = look.Add<Rig>("Weapons/OldSwordSlash");
    arc.SetSortingOrder(156);
    // A time scale of 0 holds the stroke's rig still, so the wave flies as a fixed arc.
    arc.m_TimeScale = 0;
    // Order 155 puts the glow just behind the arc at 156.
    look.Add<SpriteRenderer>("Fx/Glow", 155).SetColor(tint.WithAlpha(0.4f));
    wave.m_SwordBlastSprite = look;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(OldSwordSkill::kSlashPath, [](Node& root) { BuildSlash(root.Add<MeleeProjectile>()); });
    Templates::Register(OldSwordSkill::kWavePath,
                        [](Node& root) { BuildWave(root.Add<SwordBlast>(), Color::Hex(0xffe45e)); });
    Templates::Register(AmethystBladeSkill::kWavePath,
                        [](Node& root) { BuildWave(root.Add<SwordBlast>(), Color::Hex(0xc58cff)); });
});
