#pragma once

#include "engine/scene/component.h"

// One line of a hero's evolution: its stars, locked until the hero reaches them.
class ItemStarInfo : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/ItemStarInfo";

    void SetData(int index, bool unlocked);

    Ref<Node> m_Stars, m_ImgLock;
};
