#pragma once

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class Star;

// Asks the player for a rating once the story has come far enough. Five stars lead to the platform's own review, or
// failing that to the store page; fewer open a feedback mail. Pressing rate ends the asking; closing keeps it due.
class PopupRate : public SingletonPopup<PopupRate> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupRate";

    static PopupRate& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupRate"); }
    static bool CheckShouldShow();

    PopupRate() { m_CountsInHome = true; }
    // Shows no star lit; `onClose` runs once the popup is gone.
    void ShowRate(Action<> onClose);
    void ClickRate();
    void HideRate() { RemovePopup(); }
    void RemovePopup() override;

    Action<> OnCloseAction;
    Ref<Star> star;

private:
    Routine ReviewFlow();
    void OpenStorePage();
};
