#pragma once

#include "home/battle/daily_event_card.h"

// The boss raid's card: the day's free play, then plays for rubies and for adverts, each starting a raid.
class BossRaidMode : public DailyEventCard {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/BossRaidMode";

    void UpdateUI() override;
    // The free play while it is there, else a play for rubies; short of them, the ruby top-up and nothing spent.
    void OnClickPlay();
    // A play for an advert watched to its end.
    void OnClickPlayAd();

    Ref<UiLabel> txtRubyPrice;
    Ref<UiButton> btnStart;
    Ref<UiButton> btnPlayRuby;
    Ref<UiButton> btnPlayAd;
    Ref<UiLabel> txtPlayTimeStart;
    Ref<UiLabel> txtPlayTimeRuby;
    Ref<UiLabel> txtPlayTimeAd;
    Ref<Node> groupButtonPlay;

protected:
    double TimeLeft() const override;

private:
    void RefreshButtons();
    void AfterAd(bool rewarded);
};

// Whether a boss raid may start: the feature may open and a play of the day is left.
namespace BossRaidUtils {
bool CanPlayBossRaid();
}
