#pragma once

#include <string>
#include <vector>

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
    void ClickLoginCall();
    void OnClickSignOut();
    void OnClickClearData();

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
};
