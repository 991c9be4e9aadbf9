#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiTextField;
struct BaseRewardData;

// A friend's code, entered once: the backend checks it, and it pays rubies.
class PopupEnterReferralCode : public SingletonPopup<PopupEnterReferralCode> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/ReferFriend/PopupEnterReferralCode";
    static PopupEnterReferralCode& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupEnterReferralCode");
    }

    PopupEnterReferralCode() { m_CountsInHome = true; }
    // `onReferSuccess` hears the code once it has paid.
    void Show(Action<std::string> onReferSuccess);
    using SingletonPopup::Show;
    void ClickRedeem();
    void OnCodeChanged(const std::string& text);
    void ClickClose() { RemovePopup(); }

    Ref<UiTextField> m_TxtCode;
    Ref<Node> m_BtnRedeem;
    std::string m_ReferralCode;
    Action<std::string> m_OnReferSuccess;

protected:
    void OnCreate() override;

private:
    Task<> OnAnswer(Shared<BaseRewardData> reward);
};
