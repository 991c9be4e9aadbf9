#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

// The popups that the home opens by itself, one at most on each pass: the gift of a player come back after a long
// absence, the rate prompt and the new world after a first clear, then the feature buttons' own popups, then, while
// nothing else is open, the start chest once each start of the game and the shop's offers one at a time. Each step
// remembers for the visit that it fired; the offers clear their step again when they close.
class HomeTrigger : public Component {
public:
    static constexpr char kUnlockNewWorld[] = "unlock_new_world";
    static constexpr char kHomeNotice[] = "home_notice";
    static constexpr char kComebackGift[] = "comeback_gift";

    // An offer popup that closes lets its step fire again.
    void OnEnable() override;
    void OnDisable() override;

    // One pass; true when a step fired. `from_scene` is passed through.
    bool TriggerHomeScene(const std::string& from_scene);
    bool HasShowPopup(const std::string& key) const;
    void SetPopupShow(const std::string& key, bool isShow) { checkPopup[key] = isShow; }
    void Reset() { checkPopup.clear(); }
    void CheckShowUnlockNewWorld();
    void CheckGameFeaturesStatus();
    // Nothing in the game calls these three yet.
    bool TriggerTutSkin(const std::string& from_scene);
    // Starts the login achievement over on a new day; always false.
    bool DailyLoginCheck();
    DateTime GetNextDay() const;
    // The offers' buttons follow each pass and each offer popup that closes.
    static void RefreshOfferButtons();
    // Whether the offers may open: a home is live with nothing open over it, and nothing else holds them back.
    static bool OffersMayOpen();

private:
    std::map<std::string, bool> checkPopup;
};
