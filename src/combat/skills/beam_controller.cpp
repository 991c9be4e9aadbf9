/*
 * Casts a horizontal ray from the component's position and lays the flares and the line along it,
 * cut short at the first hit while shooting. InitLaserBeam makes the parts, and a part without a
 * prefab stays null and is passed over. Turning goes through the same cast, so the parts are also
 * placed while the beam is off. StartShoot and EndShoot walk the subBeam chain, which must
 * therefore never lead back to itself.
 */
#include "combat/skills/beam_controller.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

namespace {

// What a beam from the hero's hand stops at: never the hero itself.
const LayerMask kBeamStops{Layers::Enemy, Layers::FlyEnemy, Layers::Ground, Layers::PhysicsObject,
                           Layers::ShootableObject};

Ref<Node> Make(const Prefab<>& prefab) {
    return prefab ? Ref<Node>(prefab.Instantiate({.position = Vec2{0, 0}})) : Ref<Node>();
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void BeamController::InitLaserBeam() {
    beamStart = Make(beamStartPrefab);
    beamEnd = Make(beamEndPrefab);
    beam = Make(beamLineRendererPrefab);
    if (beam) line = beam->Get<LineRenderer>();
    // Besides hiding the new parts, this clears isShooting down the chain, so a StartShoot made
    // before this point is undone.
    EndShoot();
    for (const Ref<Node>& flare : {beamStart, beamEnd}) {
        if (flare) flare->SetLocalScale(0.5f);
    }
}

void BeamController::Update() {
    // The hero's facing is taken afresh each frame, so a direction set from outside lasts only on
    // a beam without a hero.
    if (mHero) SetDirect(mHero->m_MoveDirect);
    if (isShooting) ShootBeamInDir(Position(), {static_cast<float>(direct), 0});
}

void BeamController::SetDirect(MoveDirect newDirect) {
    direct = newDirect;
    if (subBeam) subBeam->SetDirect(newDirect);
    ShootBeamInDir(Position(), {static_cast<float>(newDirect), 0});
}

void BeamController::ShootBeamInDir(Vec2 start, Vec2 direction) {
    if (beamStart) beamStart->SetPosition(start);
    // The full reach, kept when nothing stops the beam: from (2, 1) along (1, 0) with a length of
    // 15 it ends at (17, 1).
    Vec2 end = start + direction * maxLenght;
    const RayHit hit = Physics::Raycast(start, {static_cast<float>(direct), 0}, maxLenght, kBeamStops);
    // The ray is cast even when the beam is off, but its hit then neither shortens the beam nor
    // hurts.
    if (hit && isShooting) {
        end = hit.point;
        if (const Ref<EnemyController> enemy = hit.collider->GetNode().GetInParents<EnemyController>()) {
            DamModel dam;
            dam.m_Dam = kBeamDam;
            // A new identity for each cast, so that the enemy does not take it for a repeat of the
            // previous hit.
            dam.m_InstanceID = RunField::NewHitID();
            dam.m_ImpactDirect = Normalized(hit.point - start);
            enemy->DoHitted(dam);
        }
    }
    if (beamEnd) beamEnd->SetPosition(end);
    if (beamStart) beamStart->SetRotation(AngleOf(end - start));
    if (beamEnd) beamEnd->SetRotation(AngleOf(start - end));
    if (line) {
        line->SetEnds(start, end);
        // The picture repeats along the beam and slides back towards its start at every cast.
        RibbonStyle& style = line->Style();
        style.repeatLength = textureLengthScale;
        style.scroll -= Time::Delta() * textureScrollSpeed;
        // Keeps only the fraction, so the scroll stays from 0 up to 1 however long the beam runs.
        // At speed 8, a frame of 0.02 s takes off 0.16: 0.10 becomes -0.06, whose floor is -1,
        // which gives 0.94.
        style.scroll -= std::floor(style.scroll);
    }
}

void BeamController::StartShoot() {
    for (BeamController* link = this; link; link = link->subBeam.Get()) {
        Show(link->beamStart, true);
        Show(link->beamEnd, true);
        Show(link->beam, true);
        link->isShooting = true;
    }
}

void BeamController::EndShoot() {
    for (BeamController* link = this; link; link = link->subBeam.Get()) {
        Show(link->beamStart, false);
        Show(link->beamEnd, false);
        Show(link->beam, false);
        link->isShooting = false;
    }
}
