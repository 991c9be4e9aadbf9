#pragma once

#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

struct BaseRewardData;
class UiLabel;

// Rubies for a watched advert, offered from a button at home every so many minutes; more rubies at higher levels.
class PopupHomeAdsRuby : public SingletonPopup<PopupHomeAdsRuby> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupHomeAdsRuby";
    static PopupHomeAdsRuby& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupHomeAdsRuby"); }

    void Show() override;
    void ClickWatch();

    Ref<UiLabel> txtRuby;
    int rubyCanClaim = 0;

private:
    static Task<> OnGranted(Shared<BaseRewardData> reward);
};
