#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class UiImage;
struct WeaponModel;

// A weapon's picture on a screen, shown through a mask of the same picture.
class WeaponHighlight : public Component {
public:
    void SetWeapon(const WeaponModel& weapon);
    // The weapon's own picture, or the default one.
    void LoadWeaponSprite();

    Shared<WeaponModel> m_WeaponModel;
    Ref<UiImage> m_SpriteMask;
    Ref<UiImage> m_WeaponSprite;
};
