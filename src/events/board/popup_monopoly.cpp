#include "events/board/popup_monopoly.h"

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "events/board/monopoly_spin_panel.h"
#include "events/mini/mini_event_daily_quest_book.h"
#include "events/mini/mini_event_utils.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/shared/event_daily_quest_panel.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/tabs/tab_button.h"
#include "foundation/util/scene_utils.h"

PopupMonopoly* PopupMonopoly::instance() {
    return InstanceOf<PopupMonopoly>().Get();
}

void PopupMonopoly::OnEnable() {
    MessageBus::AddReceiver(*this, GameEvent::EVENT_UPDATE_MINI_EVENT, [this](const Message&) { OnUpdateMiniEvent(); });
}

void PopupMonopoly::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_UPDATE_MINI_EVENT);
}

void PopupMonopoly::Show() {
    SingletonPopup::Show();
    if (firstLoad) {
        SetupTab();
        firstLoad = false;
    }
    UpdateUI();
    ShowTab(currentTab, false);
    ShowTab(MonopolyTab::Spin, true);
    currentTab = MonopolyTab::Spin;
}

void PopupMonopoly::Hide() {
    SingletonPopup::Hide();
}

void PopupMonopoly::SetupTab() {
    for (const MonopolyTab tab : EnumValues<MonopolyTab>()) {
        listTabButtons[static_cast<int>(tab)]->onClick = Bind(this, [this, tab] { ShowTab(tab); });
    }
    _monopolyMissionsPanel->SetBook(std::make_unique<MiniEventDailyQuestBook>(
        MiniEventType::Monopoly, Bind(this, [this] { UpdateUI(); }), Bind(this, [this] { Hide(); })));
}

void PopupMonopoly::ShowTab(MonopolyTab tab) {
    ShowTab(currentTab, false);
    ShowTab(tab, true);
    currentTab = tab;
}

void PopupMonopoly::ShowTab(MonopolyTab tab, bool shown) {
    listTabButtons[static_cast<int>(tab)]->SetActive(shown);
    kit::ShowTabSelected(listTabButtons[static_cast<int>(tab)]->GetNode(), shown);
    if (tab == MonopolyTab::Missions) {
        if (shown) {
            _monopolyMissionsPanel->Show();
        } else {
            _monopolyMissionsPanel->GetNode().SetActive(false);
        }
    } else {
        monopolySpinPanel->GetNode().SetActive(shown);
        if (shown) monopolySpinPanel->UpdateUI();
    }
}

void PopupMonopoly::UpdateUI() {
    txtTimeRemain->SetText(MiniEventUtils::GetTimeRemainInString(MiniEventType::Monopoly));
    MyUtils::ShowNoticeOnObject(tabDots[0], MiniEventUtils::CanClainAnyRewardChest(MiniEventType::Monopoly));
    MyUtils::ShowNoticeOnObject(tabDots[1], MiniEventUtils::CanClaimAnyQuest(MiniEventType::Monopoly));
}

void PopupMonopoly::OnUpdateMiniEvent() {
    if (IsShowing()) UpdateUI();
}

void PopupMonopoly::OnClickOpenMonopolyOffer() {
    PopupMiniEventOffer::getInstance().Show(MiniEventType::Monopoly);
}
