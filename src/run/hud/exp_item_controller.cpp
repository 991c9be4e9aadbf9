/*
 * Switches an experience pickup between its four gem sprites and keeps the drop controller's type
 * in step; it starts as the green one.
 */
#include "run/hud/exp_item_controller.h"

#include "run/drops/item_drop_controller.h"
#include "run/drops/pickup_looks.h"

void EXPItemController::OnCreate() {
    if (!m_ItemDropController) m_ItemDropController = GetNode().Get<ItemDropController>();
    ShowOnly(EXPItem::Green);
}

void EXPItemController::SetEXPImage(EXPItem item) {
    // None hides the gems but leaves the type stored before untouched.
    if (item != EXPItem::None && m_ItemDropController) m_ItemDropController->m_EXPType = item;
    ShowOnly(item);
}

Ref<SpriteRenderer> EXPItemController::ShowOnly(EXPItem item) {
    ShowOnlyLook({m_GreenEXP, m_BigGreenEXP, m_BlueEXP, m_YellowEXP}, static_cast<int>(item),
                 m_ItemDropController.Get());
    return m_ItemDropController ? m_ItemDropController->m_Sprite : Ref<SpriteRenderer>();
}
