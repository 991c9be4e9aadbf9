#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "run/treasure/treasure_utils.h"

class ItemReward;
class PerkImage;
class UiLabel;

// One cell of the treasure reel: the bundle's first item, or the perk's picture.
class ItemTreasureSmall : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Treasure/ItemTreasureSmall";

    void SetTreasure(const TreasureResult& result);
    void SetReward(const OfferData& offer);
    void SetPerk(const PerkModel& perk);

    Ref<ItemReward> itemReward;
    Ref<PerkImage> itemPerk;
};

// The reel of a hidden treasure. It shows the prize under a lock until an advert is watched, then runs a column of
// made-up prizes down to the real one.
class ItemTreasure : public Component {
public:
    void SetTreasure(const Shared<TreasureResult>& result, int worldId);
    // The name shows only for a perk that has been revealed.
    void UpdateName();
    void AnimSpin();
    // The length of a spin, from the column's length and the speed.
    float SpinDuration() const;

    Prefab<ItemTreasureSmall> PrefabItemTreasureSmall;
    Ref<ItemTreasureSmall> itemTreasureSmall;
    Ref<UiLabel> txtName;
    Ref<Node> itemHolder;
    Ref<Node> lockHolder;
    bool ignoreTimeScale = true;
    int m_Number = 1;
    float imgWidth = 150, imgHeigh = 150;
    int numberFakeImage = 15;
    float easeSpin = 0.25f;
    float spinSpeed = 15;

    bool isUnknown = true;
    bool isSpinning = false;
    Shared<TreasureResult> m_Result;
    int m_WorldId = 1;
    Action<ItemTreasure&> m_OnSpinStart, m_OnSpinEnd;

private:
    Routine Spin();
    Tween m_Slide;
    RoutineHandle m_Spin;
};
