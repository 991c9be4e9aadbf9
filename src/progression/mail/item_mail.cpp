/*
 * Draws one mailbox row from a mail and keeps its dot and highlight current. SetMail draws the
 * whole row, while SetSelected touches only the highlight and the dot, reading again the mail that
 * the row holds. A label, image or node that is not set is skipped.
 */
#include "progression/mail/item_mail.h"

#include <fmt/core.h>

#include "data/mail/db_mail.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/time_utils.h"
#include "progression/mail/mail_utils.h"

namespace {

constexpr int kExpiryShownMinutes = 10 * 24 * 60;
constexpr char kClosed[] = "UI/Mail/MailClosed";
constexpr char kOpen[] = "UI/Mail/MailOpen";

}  // namespace

void ItemMail::SetMail(Shared<DBMail> mail) {
    m_Mail = std::move(mail);
    // A null mail is kept, but the row stays as it was last drawn.
    if (!m_Mail) return;
    GetNode().SetName(fmt::format("ItemMail{}", m_Mail->id));
    if (m_TxtTitle) m_TxtTitle->SetText(MailUtils::Title(*m_Mail));
    if (m_TxtDesc) m_TxtDesc->SetText(MailUtils::Description(*m_Mail));
    const int minutes = MailUtils::MinutesLeft(*m_Mail);
    if (m_TxtExpire) {
        // 14399 minutes left are shown; 14400, zero, and the largest int of a mail without a date
        // are not.
        const bool soon = minutes > 0 && minutes < kExpiryShownMinutes;
        m_TxtExpire->GetNode().SetActive(soon);
        if (soon)
            m_TxtExpire->SetText(LanguageUtils::GetLocalizeString("expired_in", "Expired in:", LanguageCategory::Mail) +
                                 " " + MyUtils::FormatTimeDayOrHour(minutes));
    }
    if (m_TxtDate) m_TxtDate->SetText(m_Mail->createdAt.ToString("%d/%m/%Y"));
    if (m_ImgChest) m_ImgChest->SetSprite(Sprite::Load(m_Mail->is_claimed == 1 ? kOpen : kClosed));
    ShowNotice(MailUtils::CanNotice(*m_Mail));
}

void ItemMail::ShowNotice(bool show) {
    if (m_Notice) m_Notice->SetActive(show);
}

void ItemMail::SetSelected(int mailId) {
    // A row without a mail is never highlighted.
    if (m_Selected) m_Selected->SetActive(m_Mail && m_Mail->id == mailId);
    if (m_Mail) ShowNotice(MailUtils::CanNotice(*m_Mail));
}
