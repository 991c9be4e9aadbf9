#pragma once

#include "home/battle/daily_event_card.h"

// The gold mine's card: the day's free plays, then plays for adverts, each starting a gold rush.
class GoldMineMode : public DailyEventCard {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/GoldMineMode";

    void UpdateUI() override;
    void OnClickPlay();
    void OnClickPlayAd();

    Ref<UiLabel> txtPlayTimes;
    Ref<Node> btnPlay;  // the card's play marker, which carries the badge
    Ref<UiButton> btnStart;
    Ref<UiButton> btnPlayAd;
    Ref<UiLabel> txtPlayTimeStart;
    Ref<UiLabel> txtPlayTimeAd;

protected:
    double TimeLeft() const override;

private:
    void RefreshButtons();
    void AfterAd(bool rewarded);
};
