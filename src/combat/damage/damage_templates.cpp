// The templates of damage over time, one for each kind, and of the damage number.
//
//     FX_<kind>        DamFX, at its victim's feet, following it
//       FX             the kind's rig, playing "loop" while the effect runs
//     TextDMGEffect    the number: its label, and a burst behind a critical one
#include <array>

#include "combat/damage/dam_fx.h"
#include "combat/damage/text_dmg_effect.h"
#include "engine/animation/rig.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/template.h"

namespace {

constexpr int kDamFXOrder = 151;
constexpr std::array kDamKinds{DamEffect::Fire,   DamEffect::Ice,           DamEffect::Poison,   DamEffect::Electric,
                               DamEffect::Normal, DamEffect::SmallElectric, DamEffect::Firework, DamEffect::Bleed};

void BuildDamFX(Node& root, DamEffect kind) {
    DamFX& fx = root.Add<DamFX>();
    fx.m_DamEffect = kind;
    fx.m_FX = root.AddChild("FX").Add<Rig>(fmt::format("Fx/Dam/{}", kind), "loop");
    fx.m_FX->SetSortingOrder(kDamFXOrder);
}

void RegisterDamFX() {
    for (const DamEffect kind : kDamKinds) {
        Templates::Register(fmt::format("Prefabs/Gameplay/Effect/PerkFX/FX_{}", kind),
                            [kind](Node& root) { BuildDamFX(root, kind); });
    }
}
GV_TEMPLATES(RegisterDamFX);

void BuildTextDMGEffect(TextDMGEffect& text) {
    Node& root = text.GetNode();
    text.m_ColorDam = Color::Hex(0xfff3dc);
    text.m_ColorCrit = Color::Hex(0xff5b3a);
    text.m_ColorSkill = Color::Hex(0xffcf3f);
    Node& burst = root.AddChild("Crit");
    burst.SetLocalScale(0.75f);
    text.m_CritImg = burst.Add<SpriteRenderer>("Fx/Burst", 399);
    text.m_CritImg->SetColor(Color::Hex(0xffa23a));
    text.m_LbDam = root.AddChild("Label").Add<TextRenderer>(
        TextStyle{.size = 0.42f, .outline = 0.18f, .outlineColor = Color::Hex(0x2a1420)}, 400);
}
GV_TEMPLATE("Prefabs/UI/Common/TextDMGEffect", BuildTextDMGEffect);

}  // namespace
