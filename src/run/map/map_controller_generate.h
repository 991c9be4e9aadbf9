#pragma once

#include "data/enums/map_expand_type.h"
#include "engine/scene/component.h"

class BossFence;

// The run's map: its pieces grow around the hero by its expansion type, and walls bound it on the axes it limits.
class MapControllerGenerate : public Component {
public:
    MapExpandType m_MapExpandType = MapExpandType::Infinity;
    bool m_LimitX = false;
    bool m_LimitY = false;
    // Any of them may be missing.
    Ref<Node> m_WallLeft, m_WallRight, m_WallTop, m_WallBottom;
    Ref<BossFence> m_BossFence;  // the arena that boss waves raise, on maps that are not walled all round
};
