/*
 * Keeps the living overlays sorted by order and draws them from the lowest to the highest,
 * resetting the view before each so that none inherits another's.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/services.h"
#include "engine/render/draw_list.h"

namespace {

struct Overlays {
    std::vector<Overlay*> backToFront;
};

}  // namespace

Overlay::Overlay(int order) : m_Order(order) {
    std::vector<Overlay*>& overlays = Services::Get<Overlays>().backToFront;
    // Among equal orders the newcomer goes last, and so is drawn on top.
    overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::m_Order), this);
}

Overlay::~Overlay() {
    if (Overlays* overlays = Services::Find<Overlays>()) std::erase(overlays->backToFront, this);
}

void Overlay::DrawAll(DrawList& list) {
    for (Overlay* overlay : Services::Get<Overlays>().backToFront) {
        list.SetView({});
        overlay->DrawOverlay(list);
    }
}
