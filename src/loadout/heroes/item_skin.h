#pragma once

#include "data/catalogue/skins/hero_skin.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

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
