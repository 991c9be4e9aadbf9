#pragma once

#include <string>

#include "data/levels/item_model.h"
#include "engine/core/callback.h"
#include "engine/reflect/json_value.h"
#include "engine/scene/component.h"

class Collider;
class Body;
class Rig;
class SpriteRenderer;

// A map object that the hero's shots wear down: the big bullet and the area blasts hit whatever on the
// ShootableObject layer carries the tag "ShootableObject". It breaks on the hit that takes it to 0, and refuses hits
// after that.
class ShootableObjectController : public Component {
public:
    // False when it is broken already.
    virtual bool DoHitted(float dam);
    virtual void DoBreak();

    float m_HP = 300;
    Action<float> OnHitted;
    Action<> OnBreak;
};

// A crate that a level sets on its map. Shot apart, it bursts and leaves the support item it holds.
class ItemBoxController : public ShootableObjectController {
public:
    static constexpr const char* kPath = "LevelDesign/MapObjects/ItemBox";

    void OnStart() override;
    bool DoHitted(float dam) override;
    void DoBreak() override;
    // Writes the box's place into its record, and gives the record.
    virtual Json UpdateData();
    // Puts the box where its record says.
    virtual void ApplyData();

    ItemInGame::ItemModel m_ItemData;
    Ref<Rig> m_Anim;
    Ref<Collider> m_Collider;
    Ref<Body> m_RigidBody;

private:
    void CreateItem();
};

// A marker that the map's scene drives: it idles, flinches when hit and vanishes.
class ShootableSignal : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void DoIdle();
    void DoHitted();
    void DoBoom();

    bool SHOW_BG = true;
    Ref<SpriteRenderer> m_SprBG;
    Ref<Rig> m_Anim;
};
