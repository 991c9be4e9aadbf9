// The settings popup: the switches and lists first, then the language, the links and the account, with the player's id
// at the foot.

#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/kit/kit.h"
#include "home/profile/ui_user_info.h"
#include "home/settings/popup_settings.h"
#include "home/settings/setting_widgets.h"
#include "home/settings/tester_tools.h"
#include "home/settings/version_labels.h"

using namespace kit;

namespace {

// Shared by the switches, the lists and the language row, so their labels take the same width and
// the controls line up.
constexpr float kLabelWidth = 200;

View SettingLabel(std::string_view text, std::string_view term) {
    return Text(text).Localized(term, LanguageCategory::Settings).Width(kLabelWidth);
}

// A row with a label on the left and a toggle on the right, bound to the preference `prefKey`.
// ItemSetting::OnStart reads that preference and OnClickSwitch writes it, while
// PopupSettings::SetUpAudio supplies the handler that applies it. `into` is the popup's own field,
// filled as the row is built.
View Switch(Ref<ItemSetting>& into, std::string_view name, std::string_view text, std::string_view term,
            std::string_view prefKey) {
    // The string views are captured without copying their characters, so the arguments must
    // outlive the building of the row; the literals passed below do.
    return Make<ItemSetting>([&into, name, text, term, prefKey](ItemSetting& item) {
        into = item;
        item.prefKey = std::string(prefKey);
        // The toggle's name comes from the row's: "SettingSound" gives "SettingSoundToggle". It
        // starts as on, until SetStatus shows the real state.
        return Row({.gap = 12}, SettingLabel(text, term).Into(item.txtSetting), Spacer(),
                   Toggle(std::string(name) + "Toggle", true).Into(item.toggle))
            .Named(name)
            .FillWidth();
    });
}

// A row like Switch, with a drop-down list. The option that is picked is saved as a number by the
// handlers in PopupSettings::SetUpControls, so reordering the options or inserting one would give
// choices already stored another meaning.
View Droplist(Ref<DroplistSetting>& into, std::string_view name, std::string_view text, std::string_view term,
              std::vector<std::string> options) {
    return Make<DroplistSetting>([&into, name, text, term, options](DroplistSetting& list) {
        into = list;
        // Each option serves twice: as the text the list starts with, and as the key that
        // InitializeDroplist translates when the popup opens or the language changes.
        for (const std::string& option : options) list.m_MyOptionDataList.push_back({.text = option});
        return Row({.gap = 12}, SettingLabel(text, term), Spacer(),
                   Dropdown(std::string(name) + "List", options).Width(230).Into(list.m_ControlDropdown))
            .Named(name)
            .FillWidth();
    });
}

// `action` must match a string tested in PopupSettings::OnClickActionButton, or the tap is just
// logged. The handler keeps the bare pointer for as long as the button lives, so pass a literal
// and not the contents of a temporary string.
View LinkButton(PopupSettings& popup, std::string_view name, std::string_view text, std::string_view term,
                const char* action) {
    return SmallButton(name, text, Tone::Neutral)
        .Localized(term, LanguageCategory::Settings)
        .OnTap(popup, [&popup, action] { popup.OnClickActionButton(action); });
}

// Builds the dialog and fills the references that PopupSettings works with; a control taken out
// here must also go from SetUpAudio, SetUpControls or ShowPopup, which use theirs unchecked. Three
// rows go into btnHideIngames and disappear during a run: the links, feedback with the gift code,
// and the account buttons. The switches, the lists, the language, the legal texts and the version
// line stay. The gift code button has its own switch inside a hidden row, so in a run it stays out
// of sight even when the remote config turns it on.
void BuildPopupSettings(PopupSettings& popup) {
    // The language popup opens from this one and has the order 760, above the 700 here.
    Dialog(
        popup, {.order = 700, .gap = 12},
        Heading("Settings", Tone::Info).Localized("settings", LanguageCategory::Settings),
        CloseButton().OnTap(popup, &PopupSettings::OnClickExit), Make<UIUserInfo>([&popup](UIUserInfo& info) {
            // Kept so that UpdateLogin can refresh the name and the ID when the account is read
            // again.
            popup.m_UIUserInfo = info;
            // The name takes what the player ID leaves, and a long one ends in an ellipsis: the ID, which support
            // asks for, always reads whole.
            return Row({.gap = 12}, Text().Outlined().AlignLeft().Grow().Named("LbUserName").Into(info.m_LbUserName),
                       Caption().Named("LbUserID").Into(info.m_LbUserID))
                .FillWidth();
        }),
        Well(Column({.gap = 8}, Switch(popup.m_SoundSetting, "SettingSound", "Sound", "sound", "setting_SOUND"),
                    Switch(popup.m_MusicSetting, "SettingMusic", "Music", "music", "setting_MUSIC"),
                    Switch(popup.m_VibrationSetting, "SettingVibration", "Vibration", "vibration", "setting_VIBRATION"),
                    Droplist(popup.m_JoystickSetting, "SettingJoystick", "Joystick", "joystick",
                             {"Fixed", "Floating", "Dynamic"}),
                    Droplist(popup.m_FPSSettings, "SettingFPS", "Frame rate", "frame_rate", {"30 FPS", "60 FPS"}),
                    Row({.gap = 12}, SettingLabel("Language", "language"), Spacer(),
                        SmallButton("BtnLanguage", "English", Tone::Info)
                            .Into(popup.txtLanguage)
                            .OnTap(popup, [&popup] { popup.OnClickActionButton("language"); }))
                        .Named("SettingLanguage")
                        .FillWidth()
                        .Into(popup.m_BtnLocalize))),
        Row({.gap = 8}, LinkButton(popup, "BtnSupport", "Support", "support", "support"),
            LinkButton(popup, "BtnFanpage", "Fan page", "fan_page", "facebook"),
            LinkButton(popup, "BtnDiscord", "Discord", "discord", "discord"))
            .Into(popup.btnHideIngames),
        Row({.gap = 8}, LinkButton(popup, "BtnFeedback", "Feedback", "feedback", "feedback"),
            LinkButton(popup, "BtnGiftCode", "Gift code", "gift_code", "gift_code").Into(popup.btnGiftCode))
            .Into(popup.btnHideIngames),
        Row({.gap = 8},
            Button("BtnLogin", "Sign in", Tone::Confirm)
                .Localized("sign_in", LanguageCategory::Settings)
                .OnTap(popup, &PopupSettings::ClickLoginCall)
                .Into(popup.m_BtnLogin),
            Button("BtnLogout", "Sign out", Tone::Neutral)
                .Localized("sign_out", LanguageCategory::Settings)
                .OnTap(popup, &PopupSettings::OnClickSignOut)
                .Hidden()
                .Into(popup.m_BtnLogout),
            Button("BtnClearData", "Clear data", Tone::Danger)
                .Localized("clear_data", LanguageCategory::Settings)
                .OnTap(popup, &PopupSettings::OnClickClearData))
            .Into(popup.btnHideIngames),
        Row({.gap = 16},
            Caption("Terms of service")
                .Localized("terms_of_service", LanguageCategory::Settings)
                .Named("BtnTerms")
                .OnTap(popup, &PopupSettings::OnClickTermOfService),
            Caption("Privacy policy")
                .Localized("privacy_policy", LanguageCategory::Settings)
                .Named("BtnPrivacy")
                .OnTap(popup, &PopupSettings::OnClickPrivacyPolicy)),
        Row({.gap = 8},
            Caption().Named("LbAppVersion").With<AppVersionLabel>().Do(TesterTools::Gate).Into(popup.m_LbAppversion),
            IconButton("BtnCopyId", icons::kCopy, Tone::Neutral).OnTap(popup, &PopupSettings::OnClickCopyID)));
}
// Registered under the same constant that getInstance passes, so the path cannot differ between
// the two.
GV_TEMPLATE(PopupSettings::kTemplate, BuildPopupSettings);

}  // namespace
