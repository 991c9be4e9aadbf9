#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class UiButton;
class UiLabel;

// What the two daily-event cards share: their name and description, read once, and the time left to the day's
// refill, counted down every second while the card is up.
class DailyEventCard : public Component {
public:
    void OnEnable() override;
    // Redraws the card; the hub calls it each time it shows.
    virtual void UpdateUI() = 0;

    Ref<UiLabel> txtName;
    Ref<UiLabel> txtTimeLeft;
    Ref<UiLabel> txtDesc;
    Ref<Node> imgPlay;
    bool first_load = true;
    // The language that the name and the blurb were set in.
    std::string m_TextsLanguage;

protected:
    // The name and description of the event, the first time only.
    void ShowTexts(std::string_view name, std::string_view nameFallback, std::string_view desc,
                   std::string_view descFallback);
    virtual double TimeLeft() const = 0;
    // "gold_mine_count_left" or "gold_mine_ad_count_left", and the count.
    static void ShowCount(const Ref<UiLabel>& label, bool ads, int count);
    // A button that takes taps only while `on`.
    static void Enable(const Ref<UiButton>& button, bool on);

private:
    Routine CountDown();
};
