#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiImage;
class UiLabel;
struct DBMail;

// One mail, read: its text, its gift and the button that acts on it. Claiming a gift, deleting a claimed one, inviting
// friends, opening a link or going to a place in the game.
class MailContent : public Component {
public:
    // Shows it and marks it read, here and on the backend.
    void SetMail(Shared<DBMail> mail);
    void ClickAction();
    // Opens the mail's link or place; without either, closes the mail.
    void DoAction();
    void Clear();
    void OnReward(const Action<>& /*next*/) {}

    Shared<DBMail> m_Mail;
    Action<> actionReloadUI;
    Action<> actionHideMail;

    Ref<UiLabel> m_TxtTitle, m_TxtContent, m_TxtAction;
    Ref<Node> m_RewardParent, m_RewardGrid, m_BtnAction, m_Claimed;
    Ref<UiImage> m_ImgAction;

private:
    Task<> GetReward(Shared<DBMail> mail);
};

class PopupMailContent : public SingletonPopup<PopupMailContent> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Mail/PopupMailContent";
    static PopupMailContent& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMailContent"); }

    PopupMailContent() { m_CountsInHome = true; }
    void Show(Shared<DBMail> mail);
    using SingletonPopup::Show;
    // Reloads the mailbox, then goes.
    void ClickClose();
    void ReloadMail();
    void HideMail();
    void OnHideMail() { RemovePopup(); }
    // Fetches the mailbox again and shows this mail as the table now has it, or goes when it is gone.
    void OnReloadMail();

    Shared<DBMail> m_Mail;
    Ref<MailContent> m_Content;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
