#pragma once

#include "engine/scene/component.h"

// Makes the renderers on and below its node sort as one thing, with this order and at this node's height. Among
// themselves they go by their own orders, then by which was made first. Groups do not nest: the outermost counts.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : m_SortingOrder(order) {}

    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldPainter;

    int m_SortingOrder;
    int m_Slot = -1;
};
