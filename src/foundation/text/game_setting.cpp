/*
 * Copies the player's options between the fields of GameSetting and the device's Preferences.
 * LoadSetting fills the fields, with a fallback for an option that was not stored; each save
 * operation goes through Save, which updates the field and the stored value together.
 */
#include "foundation/text/game_setting.h"

#include "data/config/game_config_manager.h"
#include "engine/core/services.h"
#include "foundation/device/application_manager.h"
#include "platform/preferences.h"

namespace {

// The prefix must match the one in Save, or a stored option would not be found again.
int Stored(const std::string& option, int fallback) {
    return Services::Get<Preferences>().GetInt("setting_" + option, fallback);
}

// Value is deduced from both the field and the argument, so their types must be the same. A bool
// is stored as 1 or 0, which LoadSetting turns back with `> 0`.
template <class Value>
void Save(const std::string& option, Value& field, Value value) {
    field = value;
    Preferences& preferences = Services::Get<Preferences>();
    preferences.SetInt("setting_" + option, value);
    // An option is changed seldom, and the player expects it to hold even if the app is killed right after.
    preferences.Flush();
}

}  // namespace

GameSetting& GameSetting::getInstance() {
    return Services::Get<GameSetting>();
}

void GameSetting::LoadSetting() {
    ANIM_UI = Stored("ANIM_UI", true) > 0;
    SHAKE_CAM = Stored("SHAKE_CAM", false) > 0;
    SOUND = Stored("SOUND", true) > 0;
    MUSIC = Stored("MUSIC", true) > 0;
    CONFIRM_PURCHASE = Stored("CONFIRM_PURCHASE", false) > 0;
    SHOW_TEXT_DAM = Stored("SHOW_TEXT_DAM", true) > 0;
    SHOW_IMPACT_EFFECT = Stored("SHOW_IMPACT_EFFECT", true) > 0;
    VIBRATION = Stored("VIBRATION", true) > 0;
    JOYSTICK_TYPE = Stored("JOYSTICK_TYPE", 1);
    // The fallback is not written back, so until a mode is saved each load decides afresh by the
    // battery: 0 when it is low, otherwise 1.
    FPS_MODE = Stored("FPS_MODE", ApplicationManager::CheckIsLowBattery() ? 0 : 1);
}

void GameSetting::SaveSetting_AnimUI(bool on) {
    Save("ANIM_UI", ANIM_UI, on);
}

void GameSetting::SaveSetting_ShakeCam(bool on) {
    Save("SHAKE_CAM", SHAKE_CAM, on);
}

void GameSetting::SaveSetting_Sound(bool on) {
    Save("SOUND", SOUND, on);
}

void GameSetting::SaveSetting_Music(bool on) {
    Save("MUSIC", MUSIC, on);
}

void GameSetting::SaveSetting_Vibration(bool on) {
    Save("VIBRATION", VIBRATION, on);
}

void GameSetting::SaveSetting_ConfirmPurchase(bool on) {
    Save("CONFIRM_PURCHASE", CONFIRM_PURCHASE, on);
}

void GameSetting::SaveSettings_JoystickType(int type) {
    Save("JOYSTICK_TYPE", JOYSTICK_TYPE, type);
}

// The mode is stored before it is applied, so it is already kept when the manager acts on it.
void GameSetting::SaveSetting_FPS(int mode) {
    Save("FPS_MODE", FPS_MODE, mode);
    GameConfigManager::getInstance().SetFPSMode(static_cast<FPSMode>(mode));
}
