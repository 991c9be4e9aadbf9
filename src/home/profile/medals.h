#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"
#include "progression/medals/player_medal_model.h"

class UiImage;
class UiLabel;

// Raised with the id of the medal that the player chose to wear.
using MedalChange = Event<int>;

// One medal in the profile's grid: its picture, its name, and a lock while it is not won.
class MedalItem : public Component {
public:
    void SetMedal(const PlayerMedalModel& medal);
    void OnClick();

    Ref<UiImage> imgMedal, imgLock;
    Ref<UiLabel> txtName;
    Action<PlayerMedalModel> OnClickMedal;

private:
    PlayerMedalModel _medalModel;
};

// What a medal that is not won yet is given for.
class PopupMedalInfo : public SingletonPopup<PopupMedalInfo> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupMedalInfo";
    static PopupMedalInfo& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMedalInfo"); }

    PopupMedalInfo() { m_CountsInHome = true; }
    void Show(const PlayerMedalModel& medal);
    using SingletonPopup::Show;

    Ref<UiImage> imgMedal;
    Ref<UiLabel> txtName, txtDesc;
};
