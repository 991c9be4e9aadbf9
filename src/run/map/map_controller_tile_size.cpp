/*
 * Stretches a single tiled picture instead of adding tiles. An edge trigger reports its direction
 * through MapExpanderTileSize, and Expand then grows the picture and side strips and shifts the
 * triggers so that they stay on the new edges. One call grows one axis: the horizontal direction
 * is tried first, and the vertical one is used if that is absent or limited.
 */
#include "run/map/map_controller_tile_size.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A picture repeated over its size grows along one axis.
void Grow(const Ref<SpriteRenderer>& sprite, Vec2 by) {
    if (sprite) sprite->SetTiled(sprite->Size() + by);
}

void GrowTrigger(const Ref<BoxCollider>& trigger, Vec2 by, Vec2 move) {
    if (!trigger) return;
    trigger->m_Size += by;
    trigger->GetNode().Translate(move);
}

void Move(const Ref<BoxCollider>& trigger, Vec2 by) {
    if (trigger) trigger->GetNode().Translate(by);
}

}  // namespace

void MapControllerTileSize::Expand(MoveDirect x, MoveDirectVertical y) {
    const float a = m_ExpandAmount;
    if (!m_LimitX && (x == MoveDirect::Right || x == MoveDirect::Left)) {
        if (sideY && sideY2) {
            Grow(sideY, {0, a});
            Grow(sideY2, {0, a});
        }
        // Half the growth goes into the centre, so the opposite edge stays put: a picture from -20
        // to 20 grown right by 10 is 50 wide around 5, from -20 to 30.
        const float factor = x == MoveDirect::Right ? 0.5f : -0.5f;
        // The edge itself moves by the full amount, and its trigger with it.
        if (x == MoveDirect::Right) Move(m_TriggerExpandRight, {a, 0});
        if (x == MoveDirect::Left) Move(m_TriggerExpandLeft, {-a, 0});
        if (!m_LimitY) {
            // The triggers on the other axis widen along with the picture, or the new stretch of
            // edge would have none.
            GrowTrigger(m_TriggerExpandUp, {a, 0}, {a * factor, 0});
            GrowTrigger(m_TriggerExpandDown, {a, 0}, {a * factor, 0});
        }
        if (mainPart) {
            Grow(mainPart, {a, 0});
            mainPart->GetNode().SetLocalPosition(mainPart->GetNode().LocalPosition() + Vec2{a * factor, 0});
        }
    } else if (!m_LimitY && (y == MoveDirectVertical::Down || y == MoveDirectVertical::Up)) {
        Grow(sideX, {0, a});
        Grow(sideX2, {0, a});
        const float factor = y == MoveDirectVertical::Up ? 0.5f : -0.5f;
        if (y == MoveDirectVertical::Down) Move(m_TriggerExpandDown, {0, -a});
        if (y == MoveDirectVertical::Up) Move(m_TriggerExpandUp, {0, a});
        if (!m_LimitX) {
            GrowTrigger(m_TriggerExpandLeft, {0, a}, {0, a * factor});
            GrowTrigger(m_TriggerExpandRight, {0, a}, {0, a * factor});
        }
        if (mainPart) {
            Grow(mainPart, {0, a});
            mainPart->GetNode().SetLocalPosition(mainPart->GetNode().LocalPosition() + Vec2{0, a * factor});
        }
    }
}

void MapExpanderTileSize::OnTriggerEnter(Collider&) {
    if (mapController) mapController->Expand(expandX, expandY);
}
