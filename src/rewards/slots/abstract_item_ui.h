#pragma once

#include "engine/scene/component.h"

// The base of list cards that appear one after another: each gives its show animations a start delay.
class AbstractItemUI : public Component {
public:
    // Sets the start delay of every show animation among the card's children.
    virtual void SetDelayAnim(float delay);
};
