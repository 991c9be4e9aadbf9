/*
 * Throws a cartridge with random speed and spin, fades it out and returns its node to the pool for
 * the next shot. SpawnCartouche must set the direction before the throw, because ThrownCartouche
 * works out the velocity from it. The end of the fade calls Dissappear, which closes the cycle.
 * The template at the end builds the node with its body and sprite already assigned.
 */
#include "foundation/effects/cartouche_controller.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFadeSeconds = 3;

}  // namespace

Ref<CartoucheController> CartoucheController::SpawnCartouche(const Prefab<CartoucheController>& prefab, Vec2 pos,
                                                             MoveDirect fireDirect) {
    const Ref<CartoucheController> cartouche = prefab.Spawn(pos, 0);
    if (!cartouche) return {};
    cartouche->m_FireDirect = fireDirect;
    cartouche->ThrownCartouche();
    return cartouche;
}

void CartoucheController::OnCreate() {
    // Copies built by the template below have both set already; the lookups serve a node made
    // without them.
    if (!m_RigidBody) m_RigidBody = GetNode().Get<Body>();
    if (!m_Sprite) m_Sprite = GetNode().GetInChildren<SpriteRenderer>(Inactive::Include);
}

void CartoucheController::ThrownCartouche() {
    // The last use left the sprite faded to nothing, so it has to be opaque again before a new
    // fade starts from there.
    ResetData();
    RandomStream& random = Random::Cosmetic();
    const float a = random.Range(1.0f, 1.5f);
    const float b = random.Range(3.0f, 3.5f);
    const float k = random.Range(2.5f, 3.0f);
    const float backwards = -static_cast<float>(m_FireDirect);
    if (m_RigidBody) {
        // The shared k scales both parts, so it changes the speed and not the angle. With a = 1.2,
        // b = 3.2 and k = 2.5 the cartridge leaves at 3 sideways, times the direction's value, and
        // 8 upwards.
        m_RigidBody->SetVelocity({a * backwards * k, b * k});
        m_RigidBody->SetAngularVelocity(static_cast<float>(random.Range(240, 360)));
    }
    if (m_Sprite) {
        // An older fade on this sprite would compete with the new one and could end this throw
        // early.
        Tweens::Kill(*m_Sprite);
        Tweens::Fade(*m_Sprite, 0, kFadeSeconds).OnComplete(Bind(this, &CartoucheController::Dissappear));
    }
}

void CartoucheController::ResetData() {
    if (m_Sprite) m_Sprite->SetAlpha(1);
}

void CartoucheController::Dissappear() {
    // A fade left running would send back the next use of this copy.
    if (m_Sprite) Tweens::Kill(*m_Sprite);
    Pool::Despawn(GetNode());
}

namespace {

constexpr int kCartoucheOrder = 150;

// Thrown up, it arcs down again as it would beside a gun, turning as it goes.
void BuildCartouche(CartoucheController& cartouche) {
    Node& node = cartouche.GetNode();
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_GravityScale = 1;
    body.SetConstraints(Constraints::None);
    cartouche.m_RigidBody = body;
    cartouche.m_Sprite = node.Add<SpriteRenderer>("Bullets/Cartouche", kCartoucheOrder);
}

}  // namespace

GV_TEMPLATE("Prefabs/Effect/Cartouche", BuildCartouche);
