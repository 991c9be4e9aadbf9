/*
 * Chooses which operator notices suit the player and shows one with its action button.
 * getListActiveNotice filters the stored rows through CanShowNotice; Show fills the popup from one
 * row and keeps it in _currentNotice, which ClickAction reads. ClickAction writes a click mark to
 * the preferences, and CanShowNotice reads it back for notices that show only until used.
 */
#include "home/popups/popup_home_notice.h"
#include "foundation/popups/open_link.h"

#include "analytics/log/home_log.h"
#include "analytics/segments/user_segment_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/mail/db_home_notice.h"
#include "data/save/account.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "home/tutorial/action_utils.h"

using namespace kit;

std::map<std::string, int> PopupHomeNotice::showedPopup;

namespace {

std::string ClickedKey(const DBHomeNotice& notice) {
    return "pref_home_notice_click_" + std::to_string(notice.notice_id);
}

}  // namespace

bool PopupHomeNotice::CanShowNotice(const DBHomeNotice& notice, const DBGameData& gameData, const DBPlayer&) {
    if (!notice.data) return false;
    const HomeNoticeData& data = *notice.data;
    // Both ends count: with 5 to 10, levels 5 and 10 pass and 11 does not.
    if (gameData.level < data.level_min || gameData.level > data.level_max) return false;
    // The click mark is stored for every notice but matters only where `check` is set; the others
    // may come back after a click.
    if (data.check && GamePlayerPrefs::GetInt(ClickedKey(notice), 0) > 0) return false;
    // An empty platform fits every device. An empty segment gets no such treatment: it has to be
    // "all" or the name of the player's own segment.
    if (!data.platform.empty() && data.platform != "all" && data.platform != MyUtils::GetCurrentRuntimePlatform())
        return false;
    return data.segment == "all" || data.segment == EnumName(UserSegmentManager::GetUserSegment());
}

std::vector<Shared<DBHomeNotice>> PopupHomeNotice::getListActiveNotice() {
    std::vector<Shared<DBHomeNotice>> active;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    // Both records must be loaded, or the list stays empty, though CanShowNotice makes no use of
    // the player.
    if (!game || !player) return active;
    for (const Shared<DBHomeNotice>& notice : DBService::getInstance().GetList<DBHomeNotice>())
        if (CanShowNotice(*notice, *game, *player)) active.push_back(notice);
    return active;
}

bool PopupHomeNotice::Trigger(const std::string&) {
    return false;
}

void PopupHomeNotice::Show(const Shared<DBHomeNotice>& dbHomeNotice) {
    SingletonPopup::Show();
    _currentNotice = dbHomeNotice;
    if (title) title->SetText(dbHomeNotice->getTitle());
    if (desc) desc->SetText(dbHomeNotice->getDesc());
    // A row without data shows with the defaults of HomeNoticeData. The row itself is read without
    // a test and must not be null.
    const HomeNoticeData data = dbHomeNotice->data ? *dbHomeNotice->data : HomeNoticeData{};
    if (txtBtnAction) txtBtnAction->SetText(LanguageUtils::GetLocalizeShort(data.action_name));
    if (imgIcon) GameUtils::LoadHomeNoticeIcon(*imgIcon, data.img);
    if (txtNote) txtNote->SetText(data.note);
    TKGameLog::ShowHomeNotice(dbHomeNotice->notice_id);
    if (bg) bg->SetActive(data.custom_bg == 0);
}

void PopupHomeNotice::ClickAction() {
    if (!_currentNotice) return;
    TKGameLog::ClickHomeNotice(_currentNotice->notice_id);
    // Marked before the action runs, so a "go_to" that CanGoTo refuses still counts as acted on;
    // the popup then stays open, as it does after a link.
    GamePlayerPrefs::SetInt(ClickedKey(*_currentNotice), 1);
    if (_currentNotice->action_type == "url") {
        OpenLink(_currentNotice->action);
    } else if (_currentNotice->action_type == "go_to") {
        SimpleLog::Log("Notice goto " + _currentNotice->action);
        if (!ActionUtils::CanGoTo(_currentNotice->action)) return;
        ActionUtils::DoGoTo(_currentNotice->action);
        RemovePopup();
    }
}

void PopupHomeNotice::ClickHidePopup() {
    // Posted when the player closes the notice by its close button; ClickAction removes the popup
    // without posting it.
    MessageBus::Post(GameConstants::GameEvent::EVENT_CLOSE_NOTICE);
    RemovePopup();
}

namespace {

void BuildPopupHomeNotice(PopupHomeNotice& popup) {
    Dialog(popup, {.order = 600}, Heading().Into(popup.title),
           CloseButton().OnTap(popup, &PopupHomeNotice::ClickHidePopup),
           View("Bg").Add(Icon({}, 160).Named("ImgIcon").Into(popup.imgIcon)).Into(popup.bg),
           Paragraph().Into(popup.desc), Caption().Into(popup.txtNote),
           Button("BtnAction", Tone::Confirm, Text().Into(popup.txtBtnAction))
               .OnTap(popup, &PopupHomeNotice::ClickAction));
}
GV_TEMPLATE(PopupHomeNotice::kTemplate, BuildPopupHomeNotice);

}  // namespace
