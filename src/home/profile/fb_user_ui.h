#pragma once

#include "engine/scene/component.h"

class RemoteImage;
class UiLabel;

// The social-network user that this device signed in with: the name and picture, or the sign-in button when there is
// none. It follows every successful sign-in while it lives.
class FBUserUI : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;
    void OnClickLogin();

    Ref<UiLabel> m_LbUserName;
    Ref<RemoteImage> m_ImgAvatar;
    Ref<Node> m_BtnLogin;

private:
    void ShowCachedUser();
};
