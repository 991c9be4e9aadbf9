/*
 * Switches between a signed-in user's name and picture and the sign-in button. ShowCachedUser
 * draws from the stored user info, once at the start and again on each sign-in signal.
 */
#include "home/profile/fb_user_ui.h"

#include "backend/signin/my_facebook_util.h"
#include "engine/ui/ui_label.h"
#include "foundation/images/remote_image.h"
#include "foundation/sound/sound_config.h"

namespace {

constexpr int kPictureSize = 128;
constexpr int kMinUserPictureSize = 6;

}  // namespace

void FBUserUI::OnStart() {
    ShowCachedUser();
    MyFacebookUtil::getInstance().OnSignedIn.Add(this, &FBUserUI::ShowCachedUser);
}

void FBUserUI::OnDestroy() {
    // Unsubscribes only if the utility still exists; the callback is bound to this object and must
    // not outlive it.
    if (const Ref<MyFacebookUtil>& util = InstanceOf<MyFacebookUtil>()) util->OnSignedIn.Remove(this);
}

void FBUserUI::OnClickLogin() {
    SoundConfig::getInstance().PlaySoundClick();
    MyFacebookUtil::getInstance().DoLoginFB();
}

void FBUserUI::ShowCachedUser() {
    const FBUserInfo user = MyFacebookUtil::GetFBUserInfo();
    if (m_LbUserName) m_LbUserName->SetText(user.m_FBName);
    // An empty ID means signed out, and this alone decides which parts are visible.
    const bool signedIn = !user.m_FBID.empty();
    if (m_LbUserName) m_LbUserName->GetNode().SetActive(signedIn);
    if (m_ImgAvatar) m_ImgAvatar->GetNode().SetActive(signedIn);
    if (m_BtnLogin) m_BtnLogin->SetActive(!signedIn);
    if (signedIn && m_ImgAvatar) m_ImgAvatar->LoadImageFromURL(user.getAvatarURL(kPictureSize), kMinUserPictureSize);
}
