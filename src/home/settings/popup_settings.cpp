/*
 * Fills the settings popup with the stored choices when it opens, saves what the player changes
 * and opens the links and further popups. ShowSettings leads to ShowPopup, which connects the
 * widgets, hides the home rows during a run and pauses it; Hide and RemovePopup resume the run.
 * The widgets must have been built by the template before ShowPopup, which uses most of them
 * without a check. While the popup is enabled, EVENT_LOCALIZE_CHANGE keeps its language label up
 * to date.
 */
#include "home/settings/popup_settings.h"

#include "backend/feedback/popup_feedback.h"
#include "data/config/build_configs.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/core/services.h"
#include "engine/scene/message_bus.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/open_link.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/toast.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/simple_log.h"
#include "home/giftcode/popup_gift_code.h"
#include "home/header/ui_header.h"
#include "home/profile/ui_user_info.h"
#include "home/settings/popup_language.h"
#include "home/settings/setting_widgets.h"
#include "home/settings/version_labels.h"
#include "platform/clipboard.h"
#include "platform/translations.h"
#include "run/core/in_game_manager.h"

namespace {

// The member pointer chooses which address to read, so one null check serves them all; with no
// build configuration the result is an empty string.
std::string BuildUrl(std::string BuildConfigs::* field) {
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    return build ? (*build).*field : "";
}

}  // namespace

void PopupSettings::ShowSettings(bool isInGame) {
    getInstance().ShowPopup(isInGame);
}

void PopupSettings::ShowPopup(bool isInGame) {
    SingletonPopup::Show();
    SetUpAudio();
    SetUpControls();
    PopupManager::getInstance().m_PopupSetting = &GetNode();
    if (UIHeader* header = UIHeader::instance()) header->ShowAPopup();
    // Set both ways, not just hidden: a popup last opened in a run must get its home rows back at
    // home.
    for (const Ref<Node>& node : btnHideIngames)
        if (node) node->SetActive(!isInGame);
    if (isInGame) InGameManager::PauseGame();
    // With a single language there is nothing to choose, so the row shows from two upwards.
    m_BtnLocalize->SetActive(Services::Get<Translations>().Languages().size() > 1);
    UpdateLogin();
    // Hidden unless the remote config gives a number above 0; the default of 0 keeps it off.
    btnGiftCode->SetActive(MyFirebase::GetRemoteConfigInt("show_btn_gift_code", 0) > 0);
    UpdateLanguageLabel();
}

// ItemSetting::SetStatus calls onTouch, so the handlers set here also run while the stored values
// are being shown: a stored true goes back through SetSoundOn(true). is_enable must be set too,
// because OnClickSwitch flips that field and does not read the toggle.
void PopupSettings::SetUpAudio() {
    m_SoundSetting->onTouch = [](bool on) {
        SoundManager::SetSoundOn(on);
        SoundManager::UpdateSoundMusicSetup();
    };
    m_MusicSetting->onTouch = [](bool on) {
        SoundManager::SetMusicOn(on);
        SoundManager::UpdateSoundMusicSetup();
    };
    m_SoundSetting->is_enable = SoundManager::GetSoundOn();
    m_SoundSetting->SetStatus(m_SoundSetting->is_enable);
    m_MusicSetting->is_enable = SoundManager::GetMusicOn();
    m_MusicSetting->SetStatus(m_MusicSetting->is_enable);
    m_VibrationSetting->onTouch = [](bool on) { GameSetting::getInstance().SaveSetting_Vibration(on); };
    m_VibrationSetting->is_enable = GameSetting::getInstance().VIBRATION;
    m_VibrationSetting->SetStatus(m_VibrationSetting->is_enable);
    SoundManager::UpdateSoundMusicSetup();
}

void PopupSettings::SetUpControls() {
    m_JoystickSetting->InitializeDroplist();
    // The options must be there before one is selected. On the first opening the handler is not
    // set yet, so showing the stored value does not save it again.
    m_JoystickSetting->SetValue(GameSetting::getInstance().JOYSTICK_TYPE);
    m_JoystickSetting->onValueChanged = [](int type) { GameSetting::getInstance().SaveSettings_JoystickType(type); };
    m_FPSSettings->InitializeDroplist();
    m_FPSSettings->SetValue(GameSetting::getInstance().FPS_MODE);
    m_FPSSettings->onValueChanged = [](int mode) { GameSetting::getInstance().SaveSetting_FPS(mode); };
}

void PopupSettings::UpdateLogin() {
    const Shared<DBPlayer> account = DBHelper::GetPlayer();
    // No account counts as a guest, just as an account with an empty auth_id does; exactly one of
    // the two buttons is active.
    const bool linked = account && !account->auth_id.empty();
    m_BtnLogin->SetActive(!linked);
    m_BtnLogout->SetActive(linked);
    player_game_id = account ? account->game_id : "";
    if (m_UIUserInfo) m_UIUserInfo->UpdateUI();
}

void PopupSettings::UpdateLanguageLabel() {
    txtLanguage->SetText(DBHelper::GetConfigString("lang_name_" + Services::Get<Translations>().Language()));
    // The option texts are translated when the list is built, so a new language needs a rebuild;
    // the selected option survives it.
    if (m_JoystickSetting) m_JoystickSetting->InitializeDroplist();
}

void PopupSettings::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &PopupSettings::UpdateLanguageLabel);
    // The language may have changed while the popup was disabled and not listening. The label can
    // still be unset here if the template has not filled it.
    if (txtLanguage) UpdateLanguageLabel();
}

void PopupSettings::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void PopupSettings::Hide() {
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
    if (UIHeader* header = UIHeader::instance()) header->HideAPopup();
}

void PopupSettings::RemovePopup() {
    // Hide resumes as well, so a run does not stay paused whichever of the two closes the popup.
    InGameManager::ResumeGame(0);
    SingletonPopup::RemovePopup();
}

void PopupSettings::OnClickExit() {
    Time::SetScale(1);
    RemovePopup();
}

// The action strings come from the template's buttons. One that matches no branch is logged and
// does nothing more.
void PopupSettings::OnClickActionButton(const std::string& action) {
    SimpleLog::Log("Settings action", action);
    if (action == "support") return OpenLink(MyFirebase::GetRemoteConfigString("support_url", ""));
    // The remote config's address comes first, with the one in the build configuration as the
    // fallback, so a link can change without a new build.
    if (action == "facebook")
        return OpenLink(MyFirebase::GetRemoteConfigString("facebook_url", BuildUrl(&BuildConfigs::URL_FANPAGE)));
    if (action == "discord")
        return OpenLink(MyFirebase::GetRemoteConfigStringvalue("discord_url", BuildUrl(&BuildConfigs::URL_DISCORD)));
    if (action == "language") return PopupLanguage::getInstance().Show();
    if (action == "feedback") return PopupFeedback::getInstance().Show({});
    if (action == "gift_code") PopupGiftCode::getInstance().Show();
}

void PopupSettings::OnClickCopyID() {
    Services::Get<Clipboard>().SetText(m_LbAppversion->Text());
}

void PopupSettings::OnClickTermOfService() {
    OpenLink(GameConfigManager::getInstance().CF_URL_TERM_OF_SERVICE);
}

void PopupSettings::OnClickPrivacyPolicy() {
    OpenLink(GameConfigManager::getInstance().CF_URL_PRIVACY_POLICY);
}
