#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

struct BaseRewardData;
class UiTextField;

// A code typed by the player, which the backend turns into a reward once per code and player. The build's tester code,
// typed exactly, makes the player a tester instead.
class PopupGiftCode : public SingletonPopup<PopupGiftCode> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupGiftCode";
    static PopupGiftCode& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupGiftCode"); }

    PopupGiftCode() { m_CountsInHome = true; }

    void ClickRedeem();
    // The community page, when the remote configuration names one.
    void ClickText();
    void OnReward(const Action<>& /*actionNext*/) {}
    // Asks again for the codes whose reward never reached this device, and shows each one granted.
    static void GrantUngranted();

    Ref<UiTextField> txtName;

private:
    void BecomeTester();
    static Task<> OnRedeemed(bool success, Shared<BaseRewardData> reward);
    static Task<> ShowGranted(Shared<BaseRewardData> reward);
};
