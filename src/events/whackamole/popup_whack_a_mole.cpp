#include "events/whackamole/popup_whack_a_mole.h"

#include "data/save/user_properties.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_daily_quest_book.h"
#include "events/mini/mini_event_utils.h"
#include "events/mini/offers/mini_event_x2_offer.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/shared/event_daily_quest_panel.h"
#include "events/whackamole/whack_a_mole_play_panel.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/toast.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/tabs/tab_button.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"

namespace {

constexpr char kFirstOpen[] = "is_first_time_open_WhackAMole";

}  // namespace

PopupWhackAMole* PopupWhackAMole::instance() {
    return InstanceOf<PopupWhackAMole>().Get();
}

void PopupWhackAMole::OnEnable() {
    MessageBus::AddReceiver(*this, GameEvent::EVENT_UPDATE_MINI_EVENT, [this](const Message&) { OnUpdateMiniEvent(); });
}

void PopupWhackAMole::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_UPDATE_MINI_EVENT);
}

void PopupWhackAMole::Show() {
    SingletonPopup::Show();
    if (firstLoad) {
        SetupTab();
        CheckFirstTimeOpen();
        firstLoad = false;
    }
    UpdateUI();
    ShowTab(currentTab, false);
    ShowTab(WhackAMoleTab::Play, true);
    currentTab = WhackAMoleTab::Play;
}

bool PopupWhackAMole::RefuseWhilePlaying(std::string_view term, std::string_view fallback) {
    if (!whackAMolePlayPanel || !whackAMolePlayPanel->IsPlaying()) return false;
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString(term, fallback, EnumName(LanguageCategory::MiniEvent)), 2);
    return true;
}

void PopupWhackAMole::Hide() {
    if (RefuseWhilePlaying("whack_a_mole_cannot_close", "Can't close this mini game while playing!")) return;
    SingletonPopup::Hide();
}

void PopupWhackAMole::SetupTab() {
    for (const WhackAMoleTab tab : EnumValues<WhackAMoleTab>()) {
        listTabButtons[static_cast<int>(tab)]->onClick = Bind(this, [this, tab] {
            if (RefuseWhilePlaying("whack_a_mole_cannot_change_tab", "Can't change tab while playing!")) return;
            ShowTab(tab);
        });
    }
    whackAMoleMissionsPanel->SetBook(std::make_unique<MiniEventDailyQuestBook>(
        MiniEventType::WhackAMole, Bind(this, [this] { UpdateUI(); }), Bind(this, [this] { Hide(); })));
}

void PopupWhackAMole::CheckFirstTimeOpen() {
    if (DBHelper::GetUserProperty(kFirstOpen, "0") != "0") return;
    PopupWhackAMoleRule::getInstance().Show();
    DBHelper::SetUserProperty(kFirstOpen, "1");
}

void PopupWhackAMole::ShowTab(WhackAMoleTab tab) {
    ShowTab(currentTab, false);
    ShowTab(tab, true);
    currentTab = tab;
}

void PopupWhackAMole::ShowTab(WhackAMoleTab tab, bool shown) {
    listTabButtons[static_cast<int>(tab)]->SetActive(shown);
    kit::ShowTabSelected(listTabButtons[static_cast<int>(tab)]->GetNode(), shown);
    if (tab == WhackAMoleTab::Missions) {
        if (shown) {
            whackAMoleMissionsPanel->Show();
        } else {
            whackAMoleMissionsPanel->GetNode().SetActive(false);
        }
    } else {
        whackAMolePlayPanel->GetNode().SetActive(shown);
        if (shown) whackAMolePlayPanel->UpdateUI();
    }
}

void PopupWhackAMole::UpdateUI() {
    txtTimeRemain->SetText(MiniEventUtils::GetTimeRemainInString(MiniEventType::WhackAMole));
    MyUtils::ShowNoticeOnObject(tabDots[0], MiniEventUtils::CanClainAnyRewardChest(MiniEventType::WhackAMole));
    MyUtils::ShowNoticeOnObject(tabDots[1], MiniEventUtils::CanClaimAnyQuest(MiniEventType::WhackAMole));
    btnBuyX2Token->SetActive(!MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole));
}

void PopupWhackAMole::OnUpdateMiniEvent() {
    if (IsShowing()) UpdateUI();
}

void PopupWhackAMole::OnClickOpenWhackAMoleOffer() {
    PopupMiniEventOffer::getInstance().Show(MiniEventType::WhackAMole);
}

void PopupWhackAMole::OnClickOpenWhackAMoleX2Offer() {
    MiniEventX2Offer::Show(MiniEventType::WhackAMole, Bind(this, [this](bool) { OnBuyX2TokenSuccess(); }));
}

void PopupWhackAMole::OnBuyX2TokenSuccess() {
    btnBuyX2Token->SetActive(false);
    whackAMolePlayPanel->UpdateUI();
}

void PopupWhackAMole::OnClickOpenWhackAMoleRulePopup() {
    PopupWhackAMoleRule::getInstance().Show();
}
