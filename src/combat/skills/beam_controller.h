#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/world/move_direct.h"

class HeroController;
class LineRenderer;

// A horizontal beam from its own position, with a flare at each end. While it shoots, the first collider along it
// stops it, and an enemy there takes a flat hit at every cast. With a hero it turns the way the hero faces; a chained
// subBeam switches and turns with it.
class BeamController : public Component {
public:
    static constexpr float kBeamDam = 5;

    void OnStart() override { InitLaserBeam(); }
    void Update() override;
    void InitLaserBeam();
    void StartShoot();
    void EndShoot();
    void SetDirect(MoveDirect direct);

    Prefab<> beamLineRendererPrefab, beamStartPrefab, beamEndPrefab;
    Ref<Node> beamStart, beamEnd, beam;
    Ref<LineRenderer> line;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    MoveDirect direct = MoveDirect::Right;
    bool isShooting = false;
    Ref<HeroController> mHero;
    Ref<BeamController> subBeam;
    float maxLenght = 15;

private:
    void ShootBeamInDir(Vec2 start, Vec2 direction);
};
