#pragma once

#include "data/enums/drop_types.h"
#include "engine/scene/component.h"

class HeroController;

// A pickup on the map: it waits until the hero comes near or a magnet calls it, then flies to the hero.
// TODO(run): dropping, flying and collecting.
class ItemDropController : public Component {
public:
    // Starts the flight to the hero.
    void DoStartCollected() { m_IsCollecting = true; }
    // Vanishes with the collected animation.
    void DoAnimCollected() { SetActive(false); }
    void SetTarget(HeroController& hero) { m_Hero = hero; }

    ItemDropType m_ItemDropType = ItemDropType::Exp;
    bool m_IsCollecting = false;
    Ref<HeroController> m_Hero;
};
