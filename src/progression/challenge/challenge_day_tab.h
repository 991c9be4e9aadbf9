#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "progression/challenge/challenge_7days_board.h"

class UiLabel;

// One day's tab of the seven-day popup: its name, a lock until the day comes, a dot while a quest of it waits, a check
// once all are claimed, and the tabs' selected look while its list shows.
class ChallengeDayTab : public Component {
public:
    void SetStatus(ChallengeDayStatus status);
    void SetOpen(bool open);
    void OnClick() { CallIfSet(onClick, day); }

    int day = 0;
    ChallengeDayStatus m_DayStatus = ChallengeDayStatus::Lock;
    Ref<UiLabel> txtDay;
    Ref<Node> imgLock, m_IcClaimedAll, iconNotice;
    Action<int> onClick;
};
