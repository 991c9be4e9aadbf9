/*
 * Offers the sign-in providers that fit the device and reports the one tapped. Show stores the
 * callback and hides the buttons that do not apply before the popup opens; each tap, closing
 * included, then goes through Choose, which runs the callback and removes the popup. ShowAsync
 * turns that callback into an awaitable result. Show reaches the buttons through references that
 * the builder below fills.
 */
#include "backend/signin/popup_login_select.h"

#include "data/config/config_values.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/util/platform_utils.h"

void PopupLoginSelect::Show(Action<LoginProvider> callback) {
    ClickLogin = std::move(callback);
    const std::string platform = MyUtils::GetCurrentRuntimePlatform();
    const bool android = platform == "android";
    // The second argument is the value used when nothing is configured. An android device without
    // settings therefore offers the store account but not the game service, which needs a value
    // above 0. On a platform that is neither android nor ios all three buttons are hidden.
    btnPlayService->SetActive(android && DBHelper::GetConfigInt("enable_login_PlayService", 0) > 0);
    btnIOS->SetActive(platform == "ios" && DBHelper::GetConfigInt("enable_login_Apple", 1) > 0);
    btnLoginGoogle->SetActive(android && DBHelper::GetConfigInt("enable_login_Google", 1) > 0);
    SingletonPopup::Show();
}

// The coroutine stays suspended until Choose runs the lambda, so it resumes with None when the
// player closes the popup.
Task<PopupLoginSelect::LoginProvider> PopupLoginSelect::ShowAsync() {
    const Completion<LoginProvider> chosen;
    Show([chosen](LoginProvider provider) { chosen.Complete(provider); });
    co_return co_await chosen.GetTask();
}

void PopupLoginSelect::Choose(LoginProvider provider) {
    // Runs from a local copy, since the callback may open the popup again and overwrite ClickLogin
    // while it is still executing.
    const Action<LoginProvider> callback = ClickLogin;
    CallIfSet(callback, provider);
    RemovePopup();
}

namespace {

using namespace kit;

// The text is the built-in wording and the term is its key in the Settings language category.
View ProviderButton(std::string_view name, std::string_view icon, std::string_view text, std::string_view term,
                    Tone tone) {
    return Button(name, tone, Icon(icon, 56), Text(text).Localized(term, LanguageCategory::Settings)).FillWidth();
}

// Three of the provider buttons are stored with Into because Show switches them on and off. The
// social one is not, as nothing hides it.
void BuildPopupLoginSelect(PopupLoginSelect& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo3)},
           Heading("Sign in").Localized("login_title", LanguageCategory::Settings),
           CloseButton().OnTap(popup, &PopupLoginSelect::ClickClose),
           Paragraph("Keep your heroes and progress safe, and play them on any device.")
               .Localized("login_desc", LanguageCategory::Settings),
           Column({.gap = 14},
                  ProviderButton("BtnLoginFB", "UI/SignIn/Social", "Social network", "login_social", Tone::Info)
                      .OnTap(popup, &PopupLoginSelect::ClickFB),
                  ProviderButton("BtnLoginIOS", "UI/SignIn/Vendor", "Device account", "login_vendor", Tone::Neutral)
                      .OnTap(popup, &PopupLoginSelect::ClickIOSLogin)
                      .Into(popup.btnIOS),
                  ProviderButton("BtnLoginPlayService", "UI/SignIn/GameService", "Game service", "login_games",
                                 Tone::Confirm)
                      .OnTap(popup, &PopupLoginSelect::ClickPlayGameServices)
                      .Into(popup.btnPlayService),
                  ProviderButton("BtnLoginGoogle", "UI/SignIn/Account", "Store account", "login_account", Tone::Neutral)
                      .OnTap(popup, &PopupLoginSelect::ClickGoogle)
                      .Into(popup.btnLoginGoogle)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo3);
}

}  // namespace

GV_TEMPLATE(PopupLoginSelect::kPath, BuildPopupLoginSelect);
