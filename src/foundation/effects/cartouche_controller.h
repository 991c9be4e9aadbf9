#pragma once

#include "foundation/world/move_direct.h"

#include "engine/scene/prefab.h"

class Body;
class SpriteRenderer;

// A spent cartridge that a gun throws up and backwards, spinning; it fades and goes back to its pool.
class CartoucheController : public Component {
public:
    MoveDirect m_FireDirect = MoveDirect::Right;
    Ref<Body> m_RigidBody;
    Ref<SpriteRenderer> m_Sprite;

    // A copy from the template's pool at `pos`, already thrown; none when the pool is full.
    static Ref<CartoucheController> SpawnCartouche(const Prefab<CartoucheController>& prefab, Vec2 pos,
                                                   MoveDirect fireDirect);

    void OnCreate() override;

    void ThrownCartouche();
    // Opaque again.
    void ResetData();
    // Back to the pool now.
    void Dissappear();
};

// Where a gun fires from, and where it points.
struct FireDirect {
    Vec2 m_FirePoint{0, 0};
    Vec2 m_GunDirect{0, 0};

    FireDirect(float pointX, float pointY, float directX, float directY)
        : m_FirePoint{pointX, pointY}, m_GunDirect{directX, directY} {}
};

// Orders position markers from left to right. Markers less than a thousandth of a unit apart compare equal.
struct ComparePosTrigger {
    template <class Trigger>
    static int Compare(const Trigger& a, const Trigger& b) {
        return static_cast<int>((a.Position().x - b.Position().x) * 1000);
    }
};
