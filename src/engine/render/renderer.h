#pragma once

#include "engine/scene/component.h"

class DrawList;

// A component that shows in the world while it is enabled. Lower orders are drawn first; among equal orders, whatever
// stands higher on the map; and among those, whatever was made first. Drawing only reads: a game must run the same
// when nothing is ever drawn. A subclass that overrides OnEnable or OnDisable calls these too.
class Renderer : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Around everything that Draw may touch, in the node's own space; off screen, Draw is not called.
    virtual Rect LocalBounds() const = 0;
    // The same in the world.
    virtual Rect WorldBounds(const Affine& world) const;
    // `world` is the node's transform as it should be shown this frame.
    virtual void Draw(DrawList& list, const Affine& world) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldPainter;

    int m_SortingOrder = 0;
    int m_Slot = -1;
};
