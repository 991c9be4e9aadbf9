#include "data/modes/mode_row.h"
#include "run/core/in_game_manager.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_start.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kChestDelay = 0.2f;
constexpr float kInstantPerkDelay = 0.5f;

bool OpensAPopup(PopupPerkType type) {
    return type >= PopupPerkType::PerkStart && type <= PopupPerkType::PerkInstant;
}

bool IsLevelUp(const PopupPerkOrderData& order) {
    return order.type == PopupPerkType::PerkLevelUp;
}

// What a popup of the queue does when it hides: it lowers the flag before its close callback asks for the next. A
// popup that refuses to show closes its order the same way, or the flag would hold back every later order.
void ClosePopup(const Action<>& onHide) {
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    onHide();
}

}  // namespace

void GameDataManager::EnqueueOrder(PopupPerkType type, ChestOrderData data) {
    if (!InGameManager::IS_ON_GAME) return;
    m_PopupPerkOrder.push_back({type, data});
    DequeueOrder();
}

// An order's popup may wait for its delay: the flag is raised at once, so that no other order is taken meanwhile.
void GameDataManager::DequeueOrder() {
    while (InGameManager::IS_ON_GAME && !InGameManager::IS_SHOWING_POPUP_PERK && !m_PopupPerkOrder.empty()) {
        if (ModeRows::Of(m_GameMode).floors && InGameManager::IS_ENDLESS_TRANSITIONING) return;
        const PopupPerkOrderData order = m_PopupPerkOrder.front();
        m_PopupPerkOrder.pop_front();
        if (!OpensAPopup(order.type)) continue;
        InGameManager::IS_SHOWING_POPUP_PERK = true;
        switch (order.type) {
            case PopupPerkType::PerkStart:
                return CallFunc(0, false, [this] {
                    if (!PopupPerkStart::getInstance().Show({}, [this] { OnStartPerkClosed(); }, {}, {}))
                        ClosePopup([this] { OnStartPerkClosed(); });
                });
            case PopupPerkType::PerkLevelUp:
                return m_DoLevelUp();
            case PopupPerkType::PerkChest:
                return CallFunc(kChestDelay, false, [this, chest = order.data] {
                    if (!PopupLuckyWheel::getInstance().Show(chest.is_from_boss, chest.chest_number, {},
                                                             [this] { DequeueOrder(); }))
                        ClosePopup([this] { DequeueOrder(); });
                });
            case PopupPerkType::PerkGoldChest:
                return CallFunc(kChestDelay, false, [this] {
                    if (!PopupLuckyWheel::getInstance().ShowGold({}, [this] { DequeueOrder(); }))
                        ClosePopup([this] { DequeueOrder(); });
                });
            case PopupPerkType::PerkInstant:
            default:
                return CallFunc(kInstantPerkDelay, false, [this] {
                    if (!PopupPerkInstant::getInstance().Show({}, [this] { OnInstantPerkClosed(); }, {}, {}))
                        ClosePopup([this] { OnInstantPerkClosed(); });
                });
        }
    }
}

void GameDataManager::ClearAllPopupOrder() {
    StopAllRoutines();
    m_PopupPerkOrder.clear();
}

// A level-up announced while the start perks were on offer already has its order, so it is not announced again.
void GameDataManager::OnStartPerkClosed() {
    if (!isLevelingUp && std::ranges::none_of(m_PopupPerkOrder, IsLevelUp)) CheckLevelUp();
    DequeueOrder();
}

void GameDataManager::OnInstantPerkClosed() {
    if (--m_InstantPerkTimes >= 1) {
        EnqueueOrder(PopupPerkType::PerkInstant);
    } else {
        m_InstantPerkTimes = 0;
    }
    DequeueOrder();
}
