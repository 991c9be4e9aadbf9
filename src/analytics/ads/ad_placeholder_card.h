#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"
#include "platform/ad_service.h"

class UiImage;
class UiLabel;

// What the stand-in ad service shows for a full-screen ad: a card over everything that says it is a placeholder, runs
// for three seconds of real time and can be closed early, which forfeits a reward. Each showing answers once.
class AdPlaceholderCard : public SingletonPopup<AdPlaceholderCard> {
public:
    static constexpr float kSeconds = 3;

    static AdPlaceholderCard& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/AdPlaceholderCard", "AdPlaceholderCard");
    }
    // Makes the service show its ads on this card.
    static void PresentServiceAds();

    void Play(AdFormat format, Action<bool> finished);
    void OnClickClose() { Finish(false); }
    // The back key closes it early even while the loading overlay that waited for it is still up: the card lies over
    // everything, as a phone's own advert would.
    void Update() override;
    void OnDestroy() override { Finish(false); }

    Ref<UiLabel> m_LbHint;
    Ref<UiLabel> m_LbTime;
    Ref<UiImage> m_ImgFill;

private:
    Routine CountDown();
    void Finish(bool watched);

    Action<bool> m_Finished;
    RoutineHandle m_CountDown;
};
