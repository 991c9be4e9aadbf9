#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/singleton_popup.h"

class UiButton;

// The languages that have texts, one button each; the current one is lit.
class PopupLanguage : public SingletonPopup<PopupLanguage> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupLanguage";
    static PopupLanguage& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupLanguage"); }

    PopupLanguage() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }
    void Show() override;
    void OnBackPress() override { RemovePopup(); }
    // Switches to `code`, stores it as the player's language and lets every open screen re-read its texts.
    void OnClickActionButton(const std::string& code);

    Ref<Node> listHolder;
    std::vector<Ref<UiButton>> listButtons;
};
