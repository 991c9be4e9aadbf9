#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiLabel;

// A count-down in big figures in the middle of the screen: an optional opening message, the seconds one by one, an
// optional closing message, each for a real second; then it calls back and goes away.
class CountDownManager : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/CountDownManager";

    void StartCountDown(int seconds, std::string startMessage, std::string endMessage, Action<> onDone);

    Ref<UiLabel> txtCountDown;
    int countDownTimer = 0;
    std::string countDownStartMessage;
    std::string countDownEndMessage;
    Action<> onCountDownComplete;

private:
    Routine CountDown();

    RoutineHandle m_Counting;
};
