/*
 * Fills the mailbox popup with one row per listed mail and keeps it current while it is enabled.
 * Show and the MAIL_RELOAD message both end in UpdateMailList, which throws the old rows away and
 * builds new ones from a fresh listing. A tapped row comes back through ClickMail, which opens the
 * mail's own popup. MAIL_HIDE closes the mailbox from outside, ClickBack from within.
 */
#include "progression/mail/popup_mailbox.h"

#include "analytics/log/progression_log.h"
#include "data/mail/db_mail.h"
#include "engine/core/log.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/header_bar.h"
#include "progression/mail/item_mail.h"
#include "progression/mail/mail_utils.h"
#include "progression/mail/popup_mail_content.h"

void PopupMailbox::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::MAIL_HIDE, &PopupMailbox::OnHideMail);
    MessageBus::AddReceiver(this, GameEvent::MAIL_RELOAD, &PopupMailbox::OnReloadMail);
}

void PopupMailbox::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::MAIL_HIDE);
    MessageBus::RemoveReceiver(this, GameEvent::MAIL_RELOAD);
}

void PopupMailbox::Show() {
    SingletonPopup::Show();
    UpdateMailList();
    PopupManager::getInstance().m_PopupMail = GetNode();
}

void PopupMailbox::UpdateMailList() {
    HeaderBar::Redraw();
    // Overwritten only after the last row is built, so an exception on the way leaves it true and
    // brings up the empty layout.
    bool empty = true;
    try {
        const MailUtils::Listing listing = MailUtils::ListMails();
        if (m_ListHolder) m_ListHolder->DestroyChildren();
        m_Items.clear();
        const Prefab<ItemMail> row = Prefab<ItemMail>::Load(ItemMail::kTemplate);
        for (const auto* group : {&listing.open, &listing.done}) {
            for (const Shared<DBMail>& mail : *group) {
                // Without a holder or a template this ends each group at its first mail, m_Items
                // stays empty and the empty layout shows.
                if (!m_ListHolder || !row) break;
                ItemMail& item = row.Instantiate({.parent = &*m_ListHolder});
                item.SetMail(mail);
                item.m_OnClick = Bind(this, &PopupMailbox::ClickMail);
                m_Items.emplace_back(item);
            }
        }
        empty = m_Items.empty();
    } catch (const std::exception& error) {
        Log::Warning("The mailbox shows nothing: {}", error.what());
    }
    if (m_EmptyLayout) m_EmptyLayout->SetActive(empty);
}

void PopupMailbox::ClickMail(Shared<DBMail> mail) {
    if (!mail) return;
    PopupMailContent::getInstance().Show(mail);
    TKGameLog::ViewEmail(mail->id);
}

void PopupMailbox::ClickBack() {
    RemovePopup();
    // Posted only for the player's own way out; OnHideMail closes without it.
    MessageBus::Post(GameEvent::EVENT_MAIL_CLOSE);
    if (HeaderView* header = HeaderBar::Find()) header->HideAPopup();
}

void PopupMailbox::OnHideMail() {
    RemovePopup();
    if (HeaderView* header = HeaderBar::Find()) header->HideAPopup();
}
