#pragma once

#include "foundation/singletons/singleton_popup.h"
#include "home/profile/medals.h"

class Avatar;
class FillBar;
class UiLabel;

// The player's card, opened from the picture in the header: name, picture, account level with its experience, the way
// to a new name, the medals, and the social-network link.
class PopupUserProfile : public SingletonPopup<PopupUserProfile> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupUserProfile";
    static PopupUserProfile& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupUserProfile"); }

    PopupUserProfile() { m_CountsInHome = true; }
    void Show() override;

    // The name change; the card reads the name again on its answer.
    void OnClickUpdate();
    // Test builds only: forgets this player on this device and starts again at the splash.
    void OnClickLogOut();
    void LinkWithFacebook();
    // A medal not won yet tells what it is for; a won one is chosen.
    void SelectMedal(const PlayerMedalModel& medal);
    void UpdateMedal() {}

    Ref<Avatar> avatar;
    Ref<UiLabel> txtLevel, txtProfileName;
    Ref<FillBar> fillBar;
    Ref<Node> m_GridList;
    Prefab<> prefab_MedalItem;
    int _updateMedal = 0;
    MedalChange changeMedal;
    Ref<Node> btnLinkFB, btnLogout;

private:
    void ShowName();
};
