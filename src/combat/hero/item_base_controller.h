#pragma once

#include "combat/hero/hero_controller.h"
#include "engine/scene/component.h"

class Collider;

// A support item on the map: "LevelDesign/Items/ItemHPHolder" and "LevelDesign/Items/ItemSpeedHolder" that the hero
// takes by walking over it, once.
class ItemBaseController : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    virtual void InitItemType() {}
    // Nothing for no hero or an item already taken.
    virtual void ActiveItem(HeroController* hero);

    ItemInGame::ItemType m_ItemType = ItemInGame::ItemType::ItemHP;
    Ref<Collider> m_Collider;
    Ref<HeroController> m_Hero;
    bool IS_ACTIVE = false;  // taken
};

// Heals 30 % of the hero's maximum HP, and at least 500, in eight steps.
class ItemHPController : public ItemBaseController {
public:
    void OnCreate() override;
    void InitItemType() override { m_ItemType = ItemInGame::ItemType::ItemHP; }
};

// Shows a burst of speed; it changes no computed speed.
class ItemSpeedController : public ItemBaseController {
public:
    void InitItemType() override { m_ItemType = ItemInGame::ItemType::ItemSpeed; }
};

// A timed change of speed, flat and by ratio.
struct SpeedEffectModel {
    SpeedEffectModel() = default;
    SpeedEffectModel(std::string id, float flatSpeed, float ratioSpeed, float duration)
        : m_SpeedEffectID(std::move(id)),
          m_FlatSpeed(flatSpeed),
          m_RatioSpeed(ratioSpeed),
          m_Duration(duration),
          m_CurrentTime(duration) {}

    void UpdateCurrentTime(float passtime) { m_CurrentTime -= passtime; }
    void Copy(const SpeedEffectModel& origin) { *this = origin; }

    std::string m_SpeedEffectID;
    float m_FlatSpeed = 0;
    float m_RatioSpeed = 0;
    float m_Duration = 0;
    float m_CurrentTime = 0;
};
