#pragma once

#include <string>

#include "data/enums/hero_class.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"

// A skill with charges, fired from a button.
struct HeroSkill {
    GV_NESTED_ENUM(NameCode, None = -1, Blink, SilentSlash, Melt, MegaBullet, Grenade, RocketLauncher, KiBarrier,
                   KirinFist, RocketLauncher_Ship, IonShield_Ship, TrickKnife, Retreat, EnterSandman, SmashingSolo,
                   BerserkerRage, Punish, FlashBang, Chakram, SplitShot, Hawkeye);

    std::string m_Name;
    NameCode m_NameCode = NameCode::Blink;
    float m_CoolDown = 0;  // seconds to regain one charge
    float m_CoolDownPvPMax = 0;
    float m_CoolDownPvPMin = 0;
    int m_Charge = 1;
    float m_Energy = 0;
    bool m_RequireJoystick = false;
    bool m_RequireAim = false;  // fires on release, not on press
    std::string m_Desc;
    std::string m_HeroName;
    std::string m_HeroNameCode;
    HeroClass m_Class = HeroClass::Tanker;
    OrderedMap<std::string, float> m_SkillData;

    // Fills in what the row left at 0.
    void Normalize();
    Shared<HeroSkill> Clone() const;
};
