#pragma once

#include "data/enums/drop_types.h"
#include "engine/scene/component.h"

class ItemDropController;
class SpriteRenderer;

// Shows an experience pickup as one of the four gems.
class EXPItemController : public Component {
public:
    Ref<SpriteRenderer> m_GreenEXP, m_BigGreenEXP, m_BlueEXP, m_YellowEXP;
    Ref<ItemDropController> m_ItemDropController;  // the one on this node, unless set

    void OnCreate() override;

    // Also tells the pickup its look. None hides all four.
    void SetEXPImage(EXPItem item);

private:
    Ref<SpriteRenderer> ShowOnly(EXPItem item);
};
