#pragma once

#include "backend/records/sign_in_record.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class UiImage;
class UiLabel;

// The player's choice when the identity already belongs to an account with progress of its own.
GV_ENUM(LinkFBResult, None, SyncServer, OverrideServer);

// Shows the level and rubies of the account that the identity is bound to, and asks whether to load that account
// or to keep this device's progress in its place.
class PopupLinkFB : public SingletonPopup<PopupLinkFB> {
public:
    static constexpr const char* kPath = "Prefabs/UI/Home/PopupLinkFB";
    static PopupLinkFB& getInstance() { return SingletonPopup::getInstance(kPath, "PopupLinkFB"); }

    using SingletonPopup::Show;
    void Show(const ExternalModules::LoginManager::LinkFBInfo& info, Action<LinkFBResult> callback);
    // None when the popup was closed.
    Task<LinkFBResult> ShowAsync(ExternalModules::LoginManager::LinkFBInfo info);

    void OnClickSyncServer() { Choose(LinkFBResult::SyncServer); }
    void OnClickOverrideServer() { Choose(LinkFBResult::OverrideServer); }
    void ClickClose() { Choose(LinkFBResult::None); }

    Action<LinkFBResult> ClickAction;
    Ref<UiLabel> txtLevel, txtRuby;
    Ref<UiImage> m_ImgUserAvatar;

private:
    void Choose(LinkFBResult result);
};
