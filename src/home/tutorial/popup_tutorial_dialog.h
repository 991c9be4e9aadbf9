#pragma once

#include <string>

#include "foundation/singletons/singleton_popup.h"

class UiImage;
class UiLabel;

// A scripted line of talk in a box at the foot of the screen. Its next button may come after a pause, and unless the
// line may be skipped, so does its skip button.
class PopupTutorialDialog : public SingletonPopup<PopupTutorialDialog> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Tutorial/PopupTutorialDialog";
    static PopupTutorialDialog& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupTutorialDialog"); }

    using SingletonPopup::Show;
    // "@player_name@" in msg becomes the player's name.
    void Show(const std::string& msg, bool canSkip);
    void ShowNextButton();
    void ShowSkipButton();
    void Next();
    void Skip();
    // The dialog has one speaker: these do nothing.
    void Back() {}
    void ShowCharacter(const std::string& /*name*/, int /*position*/) {}

    Ref<Node> btnSkip, btnBack, btnNext;
    Ref<UiLabel> txtDialog, txtName, txtNext;
    Ref<UiImage> imgCharacter;

private:
    uint64_t m_NextTicket = 0, m_SkipTicket = 0;
};
