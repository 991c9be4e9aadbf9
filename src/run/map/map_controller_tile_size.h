#pragma once

#include "engine/scene/component.h"
#include "foundation/world/move_direct.h"

class BoxCollider;
class SpriteRenderer;

// The simpler map: one repeated picture that stretches as anything reaches its edge triggers, with side strips along
// the axes it grows on.
class MapControllerTileSize : public Component {
public:
    void Expand(MoveDirect x, MoveDirectVertical y);

    bool m_LimitX = false;
    bool m_LimitY = false;
    Ref<SpriteRenderer> mainPart, sideX, sideX2, sideY, sideY2;
    float m_ExpandAmount = 10;
    Ref<BoxCollider> m_TriggerExpandUp, m_TriggerExpandDown, m_TriggerExpandLeft, m_TriggerExpandRight;
};

// One edge trigger of the stretched map: whatever enters it grows the map that way.
class MapExpanderTileSize : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    MoveDirect expandX = MoveDirect::None;
    MoveDirectVertical expandY = MoveDirectVertical::None;
    Ref<MapControllerTileSize> mapController;
};

// A marker that a design leaves where its walls may grow; it takes itself out of the scene when the run starts.
class WallExpander : public Component {
public:
    void OnStart() override { SetActive(false); }

    MoveDirect expandX = MoveDirect::None;
    MoveDirectVertical expandY = MoveDirectVertical::None;
    Ref<MapControllerTileSize> mapController;
};
