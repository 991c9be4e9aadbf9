/*
 * Shows one opened mail and runs its single button, whose label and effect depend on the kind of
 * mail. PopupMailContent gives its MailContent two actions, which only post MAIL_RELOAD and
 * MAIL_HIDE. The popup listens to both while enabled, so its own reload comes back to
 * OnReloadMail, which has the mailbox rebuilt and redraws this mail from the stored records.
 * SetMail picks the label and ClickAction the effect by matching tests, so a change to one usually
 * needs the other.
 */
#include "progression/mail/popup_mail_content.h"

#include "analytics/log/progression_log.h"
#include "data/enums/game_feature.h"
#include "data/mail/db_mail.h"
#include "data/mail/mail.h"
#include "data/rewards/base_reward_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/open_link.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "progression/mail/mail_go_to.h"
#include "progression/mail/mail_utils.h"
#include "progression/mail/popup_mailbox.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/offer_mgr.h"

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string Upper(std::string_view term, std::string_view fallback, LanguageCategory category) {
    return StringUtils::ToUpper(LanguageUtils::GetLocalizeString(term, fallback, category));
}

}  // namespace

void MailContent::SetMail(Shared<DBMail> mail) {
    m_Mail = std::move(mail);
    if (!m_Mail) return Clear();
    MailUtils::SetMailRead(m_Mail->id);
    if (m_TxtTitle) m_TxtTitle->SetText(MailUtils::Title(*m_Mail));
    if (m_TxtContent) m_TxtContent->SetText(MailUtils::Text(*m_Mail));
    // The same content is filled again on each reload, so what the last drawing left is removed
    // first; otherwise gift icons would pile up.
    if (m_RewardGrid) m_RewardGrid->DestroyChildren();
    Show(m_RewardParent, false);
    Show(m_Claimed, false);
    // Clear may have hidden the button.
    Show(m_BtnAction, true);
    const auto label = [this](const std::string& text, kit::Tone tone) {
        if (m_TxtAction) m_TxtAction->SetText(text);
        if (m_ImgAction) m_ImgAction->SetSprite(kit::ButtonSprite(tone));
    };
    if (MailUtils::IsGiftMail(*m_Mail)) {
        Show(m_RewardParent, true);
        const bool claimed = MailUtils::IsGiftClaimed(*m_Mail);
        if (!m_Mail->gift)
            return label(claimed ? LanguageUtils::GetLocalizeString("mail_delete", "Delete", LanguageCategory::Mail)
                                 : LanguageUtils::GetLocalizeString("claim", "Claim", LanguageCategory::Common),
                         kit::Tone::Info);
        if (m_RewardGrid) OfferMgr::Show(m_Mail->gift, *m_RewardGrid);
        Show(m_Claimed, claimed);
        if (claimed) return label(Upper("mail_delete", "Delete", LanguageCategory::Mail), kit::Tone::Danger);
        return label(Upper("claim", "Claim", LanguageCategory::Common), kit::Tone::Info);
    }
    if (MailUtils::IsInviteMail(*m_Mail))
        return label(Upper("invite_friend", "Invite friends", LanguageCategory::InviteFriend), kit::Tone::Info);
    label("OK", kit::Tone::Confirm);
}

void MailContent::ClickAction() {
    if (!m_Mail) return;
    // Keeps the mail alive and the same through the calls below, even if a reload replaces m_Mail.
    const Shared<DBMail> mail = m_Mail;
    TKGameLog::ClickEmail(mail->id);
    if (MailUtils::IsInviteMail(*mail)) {
        HomeScreen::GoToFeature(GameFeature::InviteFriend);
        if (const Ref<PopupMailContent> popup = InstanceOf<PopupMailContent>()) popup->RemovePopup();
        return;
    }
    // Tested before the claim, because a claimed mail can still hold its gift and would otherwise
    // never reach deletion.
    if (MailUtils::IsGiftMail(*mail) && MailUtils::IsGiftClaimed(*mail)) {
        MailUtils::SetMailDelete(mail->id);
        // Copied out first, as the member belongs to content that may go with the popup.
        const Action<> reload = actionReloadUI;
        // Gone before the reload, so that only the mailbox hears it.
        if (const Ref<PopupMailContent> popup = InstanceOf<PopupMailContent>()) popup->RemovePopup();
        return CallIfSet(reload);
    }
    if (MailUtils::IsGiftMail(*mail) && mail->gift) {
        GetReward(mail);
        return;
    }
    DoAction();
}

// The claim is saved and the mailbox redrawn before the reveal, after which nothing is left to do here.
Task<> MailContent::GetReward(Shared<DBMail> mail) {
    // The mail is passed by value, so it outlives the wait. Null means there was nothing to claim,
    // for instance a gift already taken, and ends here without a reveal.
    const Shared<BaseRewardData> reward = co_await MailUtils::ClaimGift(mail);
    if (!reward) co_return;
    CallIfSet(actionReloadUI);
    co_await ClaimTail::Finish(reward, {});
}

void MailContent::DoAction() {
    // Relies on m_Mail being set, which ClickAction checks before it calls.
    if (!m_Mail->data || m_Mail->data->action.empty()) {
        // This mail alone closes; the mailbox stays, redrawn with the mail read.
        if (const Ref<PopupMailContent> popup = InstanceOf<PopupMailContent>()) popup->ClickClose();
        return;
    }
    const MailData& data = *m_Mail->data;
    if (data.action_type == "url") return OpenLink(data.action);
    // GoTo hides the mail only if the place can be reached. Any other action type does nothing and
    // leaves the mail open.
    if (data.action_type == "go_to") MailUtils::GoTo(data.action, actionHideMail);
}

// The gift icons are not destroyed, only hidden with their parent; the next SetMail removes them.
void MailContent::Clear() {
    if (m_TxtTitle) m_TxtTitle->SetText("");
    if (m_TxtContent) m_TxtContent->SetText("");
    Show(m_RewardParent, false);
    Show(m_BtnAction, false);
    Show(m_Claimed, false);
}

void PopupMailContent::OnEnable() {
    // OnDisable removes the same two events, so a disabled popup reacts to neither.
    MessageBus::AddReceiver(this, GameEvent::MAIL_HIDE, &PopupMailContent::OnHideMail);
    MessageBus::AddReceiver(this, GameEvent::MAIL_RELOAD, &PopupMailContent::OnReloadMail);
}

void PopupMailContent::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::MAIL_HIDE);
    MessageBus::RemoveReceiver(this, GameEvent::MAIL_RELOAD);
}

void PopupMailContent::Show(Shared<DBMail> mail) {
    SingletonPopup::Show();
    m_Mail = std::move(mail);
    if (!m_Content) return;
    m_Content->actionReloadUI = Bind(this, &PopupMailContent::ReloadMail);
    m_Content->actionHideMail = Bind(this, &PopupMailContent::HideMail);
    m_Content->SetMail(m_Mail);
}

void PopupMailContent::ClickClose() {
    // Posted while the popup still shows, because OnReloadMail does nothing once it does not.
    ReloadMail();
    RemovePopup();
}

void PopupMailContent::ReloadMail() {
    MessageBus::Post(GameEvent::MAIL_RELOAD);
}

void PopupMailContent::HideMail() {
    MessageBus::Post(GameEvent::MAIL_HIDE);
}

void PopupMailContent::OnReloadMail() {
    if (!IsShowing()) return;
    HomeScreen* home = HomeScreen::Live();
    if (!home || !m_Mail) return RemovePopup();
    // The list is rebuilt in place: the open mailbox is no new opening of a popup.
    home->CheckMail([] {
        if (const Ref<PopupMailbox> mailbox = InstanceOf<PopupMailbox>()) mailbox->UpdateMailList();
    });
    for (const Shared<DBMail>& stored : DBHelper::GetMail()) {
        if (stored->id != m_Mail->id) continue;
        // A fetch may have put a new record in the table, so the popup moves to the stored one
        // with the same id. After a claim this redraw turns the button from Claim to Delete.
        m_Mail = stored;
        if (m_Content) m_Content->SetMail(stored);
        return;
    }
    // Reached when the table no longer has the mail, so there is nothing left to show.
    RemovePopup();
}
