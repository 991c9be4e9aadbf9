/*
 * Holds a feature back until the network is there, or lets it through when the requirement allows.
 * CheckInternet is the centre: it either runs the stored action through PlayAnyway or puts up the
 * question, whose retry button comes back to CheckInternet after a short delay. Init has to come
 * first, since it sets both the requirement and the action.
 */
#include "backend/errors/internet_helper.h"

#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"

void InternetHelper::Init(int type, Action<> byPassAction) {
    require_type = type;
    ByPassRequireAction = std::move(byPassAction);
}

void InternetHelper::CheckInternet() {
    // Takes down the loading popup that RetryInternet put up, before either outcome is shown.
    PopupLoading::Hide();
    if (require_type < 1 || MyUtils::CheckInternet()) return PlayAnyway();
    AskActiveInternet(require_type);
}

void InternetHelper::AskActiveInternet(int requireType) {
    TKGameLog::LogEvent("show_ask_internet");
    m_Asking = true;
    const std::string text = LanguageUtils::GetLocalizeString(
        "ask_internet", "Please turn on your internet connection for the game to load more resources!",
        LanguageCategory::Common);
    const std::string title =
        StringUtils::ToUpper(LanguageUtils::GetLocalizeString("notice", "Notice", LanguageCategory::Default));
    const std::string retry =
        StringUtils::ToUpper(LanguageUtils::GetLocalizeString("retry", "Retry", LanguageCategory::Default));
    if (requireType == 1) {
        const std::string playAnyway =
            LanguageUtils::GetLocalizeString("play_anyway", "Play anyway", LanguageCategory::Default);
        return PopupMessage::Show2Btns(text, title, retry, Bind(this, &InternetHelper::RetryInternet), playAnyway,
                                       Bind(this, &InternetHelper::PlayAnyway), PopupMessage::ButtonPosition::Right,
                                       true);
    }
    PopupMessage::Show(text, title, retry, Bind(this, &InternetHelper::RetryInternet), true);
}

// Reached both from a passed check and from the player's own choice, so the network may still be
// off. The flag is cleared as it is read, so a popup is hidden only if this helper asked. The
// action stays stored and runs again on a later call.
void InternetHelper::PlayAnyway() {
    if (std::exchange(m_Asking, false)) PopupMessage::HidePopup();
    CallIfSet(ByPassRequireAction);
}

void InternetHelper::RetryInternet() {
    PopupLoading::Show("Loading...");
    CallFuncDelay::CallFunc(1, true, Bind(this, &InternetHelper::CheckInternet));
}

// Only the value 0 lifts the requirement; for any other value the network decides.
bool InternetHelper::CanPlayWithNoInternet(std::string_view configKey) {
    return MyFirebase::GetRemoteConfigInt(configKey, 1) == 0 || MyUtils::CheckInternet();
}
