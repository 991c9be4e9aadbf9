/*
 * Finds the node's canvas on first need and sorts it at layer plus offset.
 */
#include "foundation/popups/popup_order.h"

#include "engine/ui/ui_canvas.h"

void PopupOrderController::UpdateOrder() {
    if (!m_Canvas) m_Canvas = GetNode().Get<UiCanvas>();
    if (m_Canvas) m_Canvas->SetSortingOrder(static_cast<int>(m_PopupOrder) + m_Offset);
}
