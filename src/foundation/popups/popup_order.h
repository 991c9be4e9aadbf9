#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

// The layers that popup canvases are sorted in; higher lies on top.
GV_ENUM(PopupOrder, FullScreen = 100, PopupShop = 850, UIHeader = 400, Transparent = 500, TransparentInfo = 750,
        TransparentInfo2 = 800, TransparentInfo3 = 900, TransparentInfo4 = 1000, Noti = 1200, Loading = 1400);

class UiCanvas;

// Gives the canvas of its node the order of its layer plus an offset, as its template chose them.
class PopupOrderController : public Component {
public:
    explicit PopupOrderController(PopupOrder order = PopupOrder::Transparent, int offset = 0)
        : m_PopupOrder(order), m_Offset(offset) {}

    void OnCreate() override { UpdateOrder(); }
    void OnStart() override { UpdateOrder(); }
    void UpdateOrder();

    PopupOrder m_PopupOrder;
    int m_Offset;
    Ref<UiCanvas> m_Canvas;
};
