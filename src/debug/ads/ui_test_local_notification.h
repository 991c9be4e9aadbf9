#pragma once

#include "debug/panel/layout_test.h"

// The debug panel's local-notification layout: one button for each kind of reminder the game sends, most of them
// with the test flag, which sends at once instead of after the usual delays.
class UITestLocalNotification : public TestLayout {
public:
    // The welcome and the daily-reward reminders of a first session, at their usual delays.
    void OnClick_Noti_FirstSession();
    // Stamina and daily rewards at once; free rubies and patrol at their usual delays.
    void OnClick_Noti_SessionStart();
    void OnClick_Noti_DailyReward();
    void OnClick_Noti_Patrol();
    // Whatever the chest timers in the save say.
    void OnClick_Noti_ChestSilver();
    void OnClick_Noti_ChestGold();
    void OnClick_Noti_Stamina();
    void OnClick_Noti_FreeRuby();
};
