#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// A look of a hero as the older skin list kept it.
struct HeroSkin {
    std::string m_Name;
    std::string m_NameCode;
    int m_Price = 0;
    bool m_IsUnlock = false;
    std::string m_HeroNameCode;
    std::string m_HeroName;
    int m_ChargeNumber = 1;

    HeroSkin Clone() const { return *this; }
};

// The older card of a hero's look: the hero in that look, under a lock until it is unlocked. No screen lays it out
// today; it keeps a copy of its look.
class ItemSkin : public Component {
public:
    void OnStart() override { UpdateUI(); }

    void SetSkin(const HeroSkin& skin);
    void SetSelected(bool selected);
    void OnClickHeroAva();
    void UpdateUI();

    HeroSkin m_SkinData;
    Ref<Node> m_AvatarHolder, m_ImgLock, m_SelectedFrame;
    Action<HeroSkin> m_OnClickSkinAva;
};
