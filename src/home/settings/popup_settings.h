#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/sign_in_record.h"
#include "engine/async/routine.h"
#include "foundation/singletons/singleton_popup.h"

class DroplistSetting;
class ItemSetting;
class UiButton;
class UiLabel;
class UiToggle;
class UIUserInfo;

// The player's choices at home: sound, music, vibration, the joystick and the frame rate, the language, the links and
// the account buttons, with the player's id to copy for support.
class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupSettings";
    static PopupSettings& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupSettings"); }

    // In a run the popup pauses it and hides what belongs to home.
    static void ShowSettings(bool isInGame);

    PopupSettings() { m_CountsInHome = true; }
    void OnEnable() override;
    void OnDisable() override;
    void Hide() override;
    void RemovePopup() override;

    void OnClickActionButton(const std::string& action);
    void OnClickExit();
    void OnClickCopyID();
    void OnClickTermOfService();
    void OnClickPrivacyPolicy();

    // The account. A guest signs in with a provider, which links this device's account to it or brings the progress
    // stored with it; a signed-in player signs out; anybody may clear their data on the backend and on the device.
    void ClickLoginCall() { StartRoutine(ClickLogin()); }
    Routine ClickLogin();
    // Where the platform vendor's sign-in goes on, with its record or none: once for each attempt.
    Routine SynchronizeWithFireBase(std::optional<ExternalModules::LoginManager::LoginData> loginData);
    void OnClickSignOut() { DoSignOut(); }
    // Uploads what is still waiting, briefly, then deletes the account from the device and starts again. `afterClear`
    // runs once the preferences are cleared, before the new start: what it stores is kept.
    void DoSignOut(Action<> afterClear = {});
    void OnClickClearData();
    // Asks the backend to delete the player's data, and on its yes clears the device as a sign-out does.
    void DoClearData();
    // Starts the game again from the splash, which loads the account anew.
    void GoToFlashScreen();

    Ref<ItemSetting> m_SoundSetting, m_MusicSetting, m_VibrationSetting;
    Ref<DroplistSetting> m_JoystickSetting, m_FPSSettings;
    Ref<UiLabel> txtLanguage;
    Ref<Node> m_BtnLocalize;
    std::vector<Ref<Node>> btnHideIngames;
    Ref<Node> m_BtnLogin, m_BtnLogout;
    Ref<UiLabel> m_LbAppversion;
    Ref<Node> btnGiftCode;
    Ref<UIUserInfo> m_UIUserInfo;
    std::string player_game_id;

private:
    void ShowPopup(bool isInGame);
    void SetUpAudio();
    void SetUpControls();
    void UpdateLogin();
    void UpdateLanguageLabel();
    void ContinueVendorSignIn(int attempt, std::optional<ExternalModules::LoginManager::LoginData> loginData);
    Routine SignOut(bool lastUpload, Action<> afterClear = {});
    void OnClearedOnBackend(bool success, int errorCode);

    int m_VendorAttempts = 0;
    // The vendor's sign-in that may still go on; 0 once it has.
    int m_VendorWaiting = 0;
};
