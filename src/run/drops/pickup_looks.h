#pragma once

#include <initializer_list>

#include "data/enums/drop_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class ItemDropController;
class SpriteRenderer;

// Shows one of a pickup's looks and hides the others; the pickup's sprite then stands for the one shown. None of
// them shows for an index out of range.
void ShowOnlyLook(std::initializer_list<Ref<SpriteRenderer>> looks, int index, ItemDropController* pickup);

// Shows a gold pickup as a coin, a pile or a bag.
class GoldItemController : public Component {
public:
    void OnCreate() override;
    void SetGoldImage(GoldDropType type);
    void ResetImage();

    Ref<SpriteRenderer> m_Gold, m_PileOfGold, m_BagOfGold;
    Ref<ItemDropController> m_ItemDropController;  // the one on this node, unless set
};

// Shows a ruby pickup as one ruby, a few or a heap.
class RubyItemController : public Component {
public:
    void OnCreate() override;
    void SetRubyImage(RubyDropType type);
    void ResetImage();

    Ref<SpriteRenderer> m_Ruby, m_PileOfRuby, m_BagOfRuby;
    Ref<ItemDropController> m_ItemDropController;  // the one on this node, unless set
};

// Floats an item's display up and down, so that what may be picked up never stands dead still. It bobs only while
// shown, yet keeps the beat that it has had since it was made: a pickup waiting in its pool costs nothing.
class PickupBob : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_Height = 0.08f;
    float m_Seconds = 0.6f;

private:
    float m_Rest = 0;
    double m_Since = 0;
    Tween m_Bob;
};
