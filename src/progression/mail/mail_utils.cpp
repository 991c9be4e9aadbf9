/*
 * Sorts, words and marks mails from two sources: the stored mail records, with the backend's own
 * read and claimed fields, and id lists in the player's progress. The two can disagree until a
 * fetch brings the records up to date, so each question chooses its source: CanNotice asks the
 * record, IsGiftClaimed accepts either, and ListMails takes reading from the lists and claiming
 * from the record. Marking as read or deleted writes the list, tells the backend and saves, while
 * a claim is marked inside ClaimTail.
 */
#include "progression/mail/mail_utils.h"

#include <algorithm>
#include <limits>

#include "backend/helper/community.h"
#include "data/mail/mail.h"
#include "data/save/progress.h"
#include "engine/core/characters.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/string_utils.h"
#include "platform/translations.h"
#include "rewards/claim/claim_tail.h"

namespace MailUtils {
namespace {

constexpr int kGiftMail = 1;
constexpr int kInviteMail = 2;
constexpr size_t kDescriptionLength = 40;

// Compares whole ids, not pieces of text: in "12,3" the id 1 is not found.
bool Contains(const std::string& list, int mailId) {
    if (list.empty()) return false;
    const std::vector<std::string> ids = StringUtils::Split(list, ',');
    return std::ranges::find(ids, std::to_string(mailId)) != ids.end();
}

// Adds the id unless the list has it; true when it did.
bool AddTo(std::string& list, int mailId) {
    if (Contains(list, mailId)) return false;
    // An empty list and 7 give "7"; adding 9 then gives "7,9", with no leading comma.
    list += (list.empty() ? "" : ",") + std::to_string(mailId);
    return true;
}

// The member pointer lets the caller name the list. It saves even when the id was already there.
void Mark(std::string DBUserProperty::* list, int mailId) {
    AddTo(DBHelper::Progress().*list, mailId);
    DBHelper::SaveProgress();
}

// Only a term of the mail texts: a backend's own words never turn into some other screen's text.
std::string Translated(const std::string& text) {
    // "welcome|5" looks up "Mail/welcome", drops that first part, and puts 5 in the place of
    // "{0}".
    std::vector<std::string> values = StringUtils::Split(text, '|');
    if (values.empty()) return text;
    const std::string_view pattern = Services::Get<Translations>().Find("Mail/" + values.front());
    // With no such term the whole text comes back untouched, any "|" included.
    if (pattern.empty()) return text;
    values.erase(values.begin());
    return StringUtils::FormatTexts(pattern, values);
}

}  // namespace

void LoadMail(Action<> done) {
    APIHelper::GetMail(0, [done](bool, int, const auto&) { CallIfSet(done); });
}

void SetMailRead(int mailId) {
    AddTo(DBHelper::Progress().mail_read, mailId);
    // Sent even when the id was already listed, so drawing the mail again repeats the report.
    APIHelper::ReadMail({mailId});
    DBHelper::SaveProgress();
}

void SetMailDelete(int mailId) {
    AddTo(DBHelper::Progress().mail_delete, mailId);
    APIHelper::DeleteMail({mailId});
    DBHelper::SaveProgress();
}

void SetMailRewardReceive(int mailId) {
    Mark(&DBUserProperty::mail_rewards, mailId);
}

bool IsMailRead(int mailId) {
    return Contains(DBHelper::Progress().mail_read, mailId);
}

bool IsMailDelete(int mailId) {
    return Contains(DBHelper::Progress().mail_delete, mailId);
}

bool IsMailRewardReceive(int mailId) {
    return Contains(DBHelper::Progress().mail_rewards, mailId);
}

bool IsGiftMail(const DBMail& mail) {
    return mail.email_type == kGiftMail;
}

bool IsInviteMail(const DBMail& mail) {
    return mail.email_type == kInviteMail;
}

bool IsGiftClaimed(const DBMail& mail) {
    return mail.is_claimed != 0 || IsMailRewardReceive(mail.id);
}

int MinutesLeft(const DBMail& mail) {
    // The backend sends a mail that never expires without a date.
    if (mail.expire_time == DateTime::MinValue()) return std::numeric_limits<int>::max();
    // Part minutes are dropped: 90 seconds left give 1, and 30 seconds give 0, which IsExpired
    // already takes as expired. A date in the past is raised to 0.
    return std::max(TruncateToInt((mail.expire_time - WallClock::UtcNow()).TotalMinutes()), 0);
}

bool IsExpired(const DBMail& mail) {
    return MinutesLeft(mail) <= 0;
}

bool CanNotice(const DBMail& mail) {
    if (IsExpired(mail)) return false;
    if (IsGiftMail(mail) && mail.is_claimed == 0) return true;
    return mail.is_read == 0;
}

bool ShouldNoticeMail() {
    return std::ranges::any_of(DBHelper::GetMail(),
                               [](const Shared<DBMail>& mail) { return !IsMailDelete(mail->id) && CanNotice(*mail); });
}

Listing ListMails() {
    std::vector<Shared<DBMail>> mails = DBHelper::GetMail();
    // The highest id comes first. The vector is a local copy, so the stored order does not change.
    std::ranges::sort(mails, std::ranges::greater(), [](const Shared<DBMail>& mail) { return mail->id; });
    Listing listing;
    for (const Shared<DBMail>& mail : mails) {
        if (IsMailDelete(mail->id) || IsExpired(*mail)) continue;
        // A gift mail that was read but not claimed stays among the open ones; a plain mail is
        // done once read.
        const bool done = IsMailRead(mail->id) && (!IsGiftMail(*mail) || mail->is_claimed != 0);
        (done ? listing.done : listing.open).push_back(mail);
    }
    return listing;
}

std::string Title(const DBMail& mail) {
    return Translated(mail.title);
}

std::string Text(const DBMail& mail) {
    return Translated(mail.content);
}

std::string Description(const DBMail& mail) {
    const std::string text = Text(mail);
    if (text.empty()) return {};
    // Counted in characters: a cut through an accented letter's bytes would leave text that cannot be drawn.
    return Characters::First(text, kDescriptionLength) + "...";
}

Task<Shared<BaseRewardData>> ClaimGift(Shared<DBMail> mail) {
    // The null test has to come first, as the others read the mail. Testing the gift keeps a null
    // bundle out of the claim.
    if (!mail || !IsGiftMail(*mail) || !mail->gift || IsGiftClaimed(*mail)) co_return nullptr;
    const int id = mail->id;
    co_return co_await ClaimTail::Claim({.location = "mail",
                                         .customData = {{"mail_id", std::to_string(id)}},
                                         .bundle = mail->gift,
                                         .mark =
                                             [id] {
                                                 // Mark is not used here, because it saves by itself
                                                 // and would split the mark from the gift's save.
                                                 AddTo(DBHelper::Progress().mail_rewards, id);
                                                 APIHelper::ClaimMail(id);
                                             },
                                         .reveal = false});
}

}  // namespace MailUtils
