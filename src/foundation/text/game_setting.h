#pragma once

// The player's options. Read the fields directly; each save operation changes one and stores it.
class GameSetting {
public:
    static GameSetting& getInstance();

    GameSetting() { LoadSetting(); }
    void LoadSetting();

    void SaveSetting_AnimUI(bool on);
    void SaveSetting_ShakeCam(bool on);
    void SaveSetting_Sound(bool on);
    void SaveSetting_Music(bool on);
    void SaveSetting_Vibration(bool on);
    void SaveSetting_ConfirmPurchase(bool on);
    void SaveSettings_JoystickType(int type);
    // Also applies the frame rate, which loading does not.
    void SaveSetting_FPS(int mode);

    bool ANIM_UI = true;
    bool SHAKE_CAM = false;
    bool SOUND = true;
    bool MUSIC = true;
    bool CONFIRM_PURCHASE = false;
    bool SHOW_TEXT_DAM = true;
    bool SHOW_IMPACT_EFFECT = true;
    bool VIBRATION = true;
    int JOYSTICK_TYPE = 1;  // 0 is fixed, 2 dynamic, and anything else floating.
    int FPS_MODE = 1;       // 0 is 30 frames a second, and anything else 60.
};
