#pragma once

#include <array>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// A row of star pictures built at run time: a star level, or with a list of flags a row the player may rate with.
class Star : public Component {
public:
    GV_NESTED_ENUM(StartType, Normal, BoolArray);

    void OnCreate() override;
    void OnStart() override;

    // At most `max_star` lit, then the unlit ones up to it unless those are hidden.
    void ChangeStar(int count);
    // One star per flag, lit for true.
    void ChangeStar(const std::vector<bool>& flags);
    void UpdateStar() { ChangeStar(num_star); }
    Sprite LoadStarSprite(bool isActive) const;
    // A rating row lights every star up to the one tapped.
    void ClickStar(int index);
    int GetNumActive() const;

    int num_star = 0;
    int max_star = 5;
    StartType type = StartType::Normal;
    std::vector<bool> values = std::vector<bool>(5, false);
    bool userCanChange = true;
    Sprite star_active;
    Sprite star_inactive;
    bool HIDE_INACTIVE_STAR = false;

private:
    void AddStar(int index, bool active);
};
