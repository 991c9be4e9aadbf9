#pragma once

#include <vector>

#include "foundation/singletons/singleton_popup.h"

// The sorting orders of the popups open over the home scene, which the home scene reports as they show and hide. The
// back key presses only close buttons at the top order or above (BackButton). Nothing clears an order but a hide: one
// of a popup that went with its scene unreported stays on record.
class PopupManager : public SingletonPopup<PopupManager> {
public:
    static PopupManager& getInstance();

    // Records the order of the popup's canvas, if it has one.
    void OnShowPopup(Node& popup);
    // Drops the highest order, whichever popup went: the list is sorted on every change.
    void OnHidePopup(Node& popup);
    // Sorts the list and gives its highest order, or 0 when empty.
    int GetLastSortingOrder();
    // How many of the four full-screen popups are registered and shown.
    int CountPopupFullShowing() const;

    int m_LastSortingOrder = 0;
    std::vector<int> m_StackPopupOrder;
    // Registered by those popups as they show.
    Ref<Node> m_PopupShop;
    Ref<Node> m_PopupMail;
    Ref<Node> m_PopupBattlePass;
    Ref<Node> m_PopupSetting;
};
