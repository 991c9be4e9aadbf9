/*
 * Carries a skin, its price and its hero by value, so changing a Clone leaves its source alone.
 */
#pragma once

#include <string>

#include "engine/core/shared.h"

// One entry of a skin screen.
struct HeroSkin {
    std::string m_Name;
    std::string m_NameCode;
    int m_Price = 0;
    bool m_IsUnlock = false;
    std::string m_HeroNameCode;
    std::string m_HeroName;
    int m_ChargeNumber = 1;

    Shared<HeroSkin> Clone() const { return ShareCopy(*this); }
};
