/*
 * Keeps the canvas orders of open popups in a sorted list, so that the highest is at the end.
 * Showing and hiding each change the list and then work out the top again through
 * GetLastSortingOrder.
 */
#include "foundation/popups/popup_manager.h"

#include <algorithm>

#include "engine/ui/ui_canvas.h"

PopupManager& PopupManager::getInstance() {
    Ref<PopupManager>& instance = InstanceOf<PopupManager>();
    if (!instance) instance = Node::Create("PopupManager").Add<PopupManager>();
    return *instance;
}

void PopupManager::OnShowPopup(Node& popup) {
    // Equal orders are kept as separate entries: after two shows at 20, one hide still leaves 20
    // on top.
    if (const Ref<UiCanvas> canvas = popup.Get<UiCanvas>()) m_StackPopupOrder.push_back(canvas->SortingOrder());
    GetLastSortingOrder();
}

void PopupManager::OnHidePopup(Node& /*popup*/) {
    if (!m_StackPopupOrder.empty()) m_StackPopupOrder.pop_back();
    GetLastSortingOrder();
}

int PopupManager::GetLastSortingOrder() {
    // With 10 and 30 on record, a show at 20 gives 10, 20, 30, and the top stays 30.
    std::ranges::sort(m_StackPopupOrder);
    m_LastSortingOrder = m_StackPopupOrder.empty() ? 0 : m_StackPopupOrder.back();
    return m_LastSortingOrder;
}

int PopupManager::CountPopupFullShowing() const {
    return static_cast<int>(
        std::ranges::count_if(std::array{m_PopupShop, m_PopupMail, m_PopupBattlePass, m_PopupSetting},
                              [](const Ref<Node>& popup) { return popup && popup->IsActive(); }));
}
