#pragma once

#include "engine/scene/component.h"

class Avatar;
class UiLabel;

// The player's name, id, account level, picture and sign-in provider, as the header and the settings show them. Each
// part is optional; a block without a part leaves it out.
class UIUserInfo : public Component {
public:
    // From the account and the save; with either missing the block stays as it was.
    void UpdateUI();

    void OnEnable() override;
    void OnDisable() override;

    Ref<UiLabel> m_LbUserName, m_LbUserID, m_LbLevelAcc;
    Ref<Avatar> m_ImgUserAvatar;
    Ref<Node> m_IcLoginProvider, m_IcLoginProvider_Facebook, m_IcLoginProvider_Apple, m_IcLoginProvider_Google;

private:
    // The name and the id line follow the language.
    void ShowName();
    void ShowUserID();
};
