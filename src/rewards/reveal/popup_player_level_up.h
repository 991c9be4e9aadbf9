#pragma once

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;
struct OfferData;

// Celebrates a new account level and shows what it gave.
class PopupPlayerLevelUp : public SingletonPopup<PopupPlayerLevelUp> {
public:
    static PopupPlayerLevelUp& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupPlayerLevelUp", "PopupPlayerLevelUp");
    }

    // Completes with true once the player has closed it.
    static Task<bool> OpenAsync(int level, Shared<OfferData> rewards);
    // Switches the popup on without counting as shown.
    void Show(Action<> nextAction, int level, const Shared<OfferData>& rewards);
    using SingletonPopup::Show;

    // Runs the next action, then removes the popup.
    void ClickOk();

    Action<> actionNext;
    Ref<UiLabel> txtLevelUp;
    Ref<UiLabel> txtUnlockRoom;
    Ref<Node> listRewardHolder;
};
