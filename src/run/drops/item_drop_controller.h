#pragma once

#include "data/enums/drop_types.h"
#include "data/rewards/drop_item_data.h"
#include "data/rewards/item_reward_data.h"
#include "engine/scene/component.h"

class HeroController;
class ItemReward;
class SpriteRenderer;

// A pickup on the map. It lies still, looking for the hero every 0.3 s, until the hero comes within its magnet range,
// touches the hero's collector or a magnet calls it; then it hops one unit away from the hero and flies back to it,
// faster and faster, and pays out when it arrives: experience, gold, rubies or tokens into the run, or an effect
// (healing, a magnet, a bomb, a chest's popup). It pays once, however often it is collected.
class ItemDropController : public Component {
public:
    static constexpr const char* kTag = "ItemDrop";

    void Update() override;
    void OnDisable() override;

    // A plain pickup: what it carries, where it lies. The scale speed has no effect.
    void DropItem(const DropItemData& data, Vec2 position, float scaleSpeed);
    // A reward item: it grows in and jumps on the spot, and may only be collected once it has landed.
    void DropItem(const ItemRewardData& reward, Vec2 position, float scaleSpeed);
    void ActiveItem() {
        StopWaiting();
        IS_ACTIVE = true;
    }
    virtual void DoIdle();
    // Hops away from the hero, then flies to it.
    void DoStartCollected();
    void DoCollect() {
        StopWaiting();
        FORCE_COLLECT = true;
    }
    virtual void DoCollected();
    virtual void DoAnimCollected();
    void DoAnimDisappear();
    virtual void UpdateUI();
    void ForceDestroy();
    // Points the pickup at the hero in control.
    void SetTarget(Ref<HeroController> hero);
    // Out of the frame's hooks until its next range check is due, on the pickups' clock.
    bool IsWaiting() const { return m_ClockSlot >= 0; }

    ItemRewardData m_RewardData;
    ItemDropType m_ItemDropType = ItemDropType::Exp;
    EXPItem m_EXPType = EXPItem::None;
    GoldDropType m_GoldType = GoldDropType::None;
    RubyDropType m_RubyType = RubyDropType::None;
    bool IS_ACTIVE = false;
    bool m_IsMagnetEffect = false;
    bool FORCE_COLLECT = false;
    int m_ChestFromBoss = 0;
    int m_ChestNumber = 0;
    Ref<ItemReward> m_ItemReward;
    Ref<SpriteRenderer> m_Sprite;
    Ref<HeroController> m_Hero;
    Ref<Node> m_Display;
    Vec2 m_CachePosition{0, 0};
    float moveSpeed = 15;
    float accelerate = 5;
    float timeStep = 0.3f;
    float sqrDelta = 0.25f;
    float timeCount = 0;

protected:
    void Land(Vec2 position);
    // Back to the pool.
    void Release();
    // Called before anything that changes what the next range check does.
    void StopWaiting();
    // Called after its hero changes or its hop begins while it waits: the clock settles some checks by what it knows.
    void TellClock();

private:
    friend class PickupClock;

    void Check();
    // Out of the frame's hooks until its next range check is due: the pickups' clock counts the time for it.
    void WaitForCheck();

    // Its place on the pickups' clock while it waits there, or -1.
    int m_ClockSlot = -1;
};

// The season-event token: it vanishes with its own display.
class ItemEventDropController : public ItemDropController {
public:
    void DoAnimCollected() override;

    Ref<Node> _Display;
};
