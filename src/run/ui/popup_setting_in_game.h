#pragma once

// The in-run settings: sound and music, the owned perks, the links, and the way out of the run.
// TODO(run): the popup itself; until then it is never shown.
class PopupSettingInGame {
public:
    // Whether the settings may open over the run now.
    static bool CanShowSetting() { return false; }
    // Pauses the run and opens the settings.
    static void ShowSettings(bool /*pauseGame*/) {}
    // Leaves the run.
    static void DoExit() {}
};
