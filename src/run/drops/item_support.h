#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class HeroController;
class Json;
struct DBTreasure;

GV_ENUM(ItemSupportType, Angel, ChestAd, BlackMarket, HiddenChest);

// Where a support item stands on its map, and what it is, as a design stores it.
struct ItemSupportModel {
    ItemSupportType m_Type = ItemSupportType::Angel;
    Vec2 m_Pos{0, 0};
    std::string m_Data;  // its JSON text

    Json ToJSON() const;
    // A text that cannot be read leaves what was read before the fault.
    void ParseData(std::string_view text);
    Shared<ItemSupportModel> Clone() const { return ShareCopy(*this); }
    void Normalize() {}
};

// Something a map design sets out for the hero to walk into: it shows when it may, reacts to the hero's touch, and
// goes away when it is done.
class ItemSupportBase : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    virtual Json UpdateData();
    virtual void ApplyData();
    virtual void OnHeroTrigger(HeroController& hero) { m_Hero = hero; }
    virtual void OnFinish();
    virtual void DoAppear();
    virtual bool CheckCanShow() { return true; }
    virtual void DoDisappear();

    Ref<HeroController> m_Hero;
    ItemSupportModel m_ItemData;
    bool IS_ACTIVE = true;
    bool IS_FINISH = false;
    Action<> m_OnFinish;
};

// A chest that holds a hidden treasure, drawn when it appears; touching it opens the treasure.
class ItemHiddenChest : public ItemSupportBase {
public:
    void OnHeroTrigger(HeroController& hero) override;
    void ApplyData() override;
    bool CheckCanShow() override;
    void DoDisappear() override;

    Shared<DBTreasure> m_Treasure;
};
