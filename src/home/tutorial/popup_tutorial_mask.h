#pragma once

#include "data/config/db_tutorial.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiCutout;
class UiLabel;

// What a tutorial step looks like: the screen darkens around the step's target, a tap in the hole presses the target's
// button and moves the tutorial on, an arrow points at the target and a box holds the step's text. A "speak" step dims
// the whole screen and waits for a tap anywhere, or on its continue button; its arrow points at its target, or at its
// text when it has none. The hole and the arrow follow the target every frame.
class PopupTutorialMask : public SingletonPopup<PopupTutorialMask> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Tutorial/PopupTutorialMask";
    static PopupTutorialMask& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupTutorialMask"); }
    // True while the overlay is up; the home opens nothing by itself meanwhile.
    static inline bool m_IsTutShowing = false;

    PopupTutorialMask();

    // The runner's entry: shows the step a tenth of a second later.
    void ShowDelay(Shared<DBTutorialAction> action, bool canSkip, bool isNewScene);
    void DoShow(const Shared<DBTutorialAction>& action, bool canSkip, bool isNewScene);
    // The hole over a target, shown a tenth of a second later.
    void Show(Node& obj);
    void Show() override;
    void Hide() override;
    void ShowArrowPosition(std::string_view position);
    void ShowText(const DBTutorialAction& action);

    // The tap in the hole, and the continue button: presses the target and moves on.
    void ClickButtonAction();
    void ClickContinue() { ClickButtonAction(); }
    // A tap on the dark: moves a "speak" step on, and does nothing on any other.
    void ClickNextSpeak();
    void Skip();
    void Next();

    // For the runner, which may have no mask to hide.
    static void HideIfShown();
    static void Remove();

    void LateUpdate() override;

    Ref<UiCutout> unmask;
    Ref<Node> btnSkip, mask, btnMask, textHolder, btnContinue;
    // What the arrows stand around, fitted over what they point at.
    Ref<Node> arrowFrame;
    std::vector<Ref<Node>> arrowList;
    Ref<UiLabel> txtTutorialText;
    Shared<DBTutorialAction> _action;
    // Weak: the mask never keeps the target alive.
    static inline Ref<UiButton> button_reference;

private:
    // The whole screen dimmed, no hole.
    void ShowOverlay();
    // Reveals the overlay after the short pause that lets the screen settle.
    void RevealSoon();
    void Reveal(uint64_t ticket);
    void ApplySpecialData(const DBTutorialAction& action);
    // The target looked up again by name, for a step whose button has gone.
    Ref<UiButton> FindTargetButton();
    void PlaceTextBox();
    void FitArrows();

    Ref<Node> m_Target;
    // The target, else the text box.
    Ref<Node> m_ArrowAt;
    // Only the latest delayed show counts.
    uint64_t m_ShowTicket = 0;
};
