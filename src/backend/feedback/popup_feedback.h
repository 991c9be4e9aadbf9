#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiTextField;

// The player's feedback form, opened from the settings. Sending keeps the form, and its text, until the backend has
// taken it; a refusal shows why.
class PopupFeedback : public SingletonPopup<PopupFeedback> {
public:
    static PopupFeedback& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupFeedback", "PopupFeedback");
    }

    PopupFeedback() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    // `OnCloseAction` runs once the form goes, sent or not.
    void Show(Action<> OnCloseAction);
    using SingletonPopup::Show;

    // The close button.
    void ClickHide();
    // Nothing happens while the text is empty.
    void OnClickSend();

    Ref<UiTextField> txtContent;
    Action<> _onSubmit;

private:
    void OnSent(bool success, int errorCode);
};
