#pragma once

#include "foundation/singletons/singleton_popup.h"

// The terms of service and the privacy policy. Agreeing goes on to the home scene, through the asset check when the
// bundles must be downloaded first.
class PopupTerm : public SingletonPopup<PopupTerm> {
public:
    static PopupTerm& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Home/PopupTerm", "PopupTerm"); }

    void Show() override;
    void ClickAgree();
    void GoToHome();
    // Nothing happens unless the configuration sends a new player home from here.
    static void DoGoToHome();
    void GoToFlashScreen();
    void AskRetry();
    void ClickPrivacy();
    void ClickTOS();

    // The player had a token when the popup opened.
    bool import_ok = false;
};
