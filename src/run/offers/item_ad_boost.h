#pragma once

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiImage;
class UiLabel;
struct DBAdBoost;

// The card of an ad boost: its picture and name with its value for the world, under a question mark until it is
// revealed by a one-picture slot animation.
class ItemAdBoost : public Component {
public:
    void SetAdBoost(const Shared<DBAdBoost>& boost, int world);
    void UpdateUI();
    void AnimSpin();
    float SpinDuration() const;

    Ref<UiImage> imgBoost;
    Ref<UiLabel> txtName;
    Ref<Node> m_UnknowHolder;  // may be missing
    bool ignoreTimeScale = true;
    int m_Number = 1;
    float imgWidth = 150, imgHeigh = 150;
    int numberFakeImage = 15;
    float easeSpin = 0.25f;
    float spinSpeed = 15;

    Shared<DBAdBoost> adBoost;
    int worldId = 1;
    bool m_UnknowBoost = true;
    bool isSpinning = false;
    Sprite m_LastImage;
    Action<ItemAdBoost&> m_OnSpinStart, m_OnSpinEnd;

private:
    Routine Spin();
    RoutineHandle m_Spin;
    Tween m_Slide;
};

// The picture of an ad boost: the bundle's, else the one under "Images/Morvane/AdBoost/".
Sprite LoadAdBoostImage(const DBAdBoost& boost);
