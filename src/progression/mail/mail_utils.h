#pragma once

#include <string>
#include <vector>

#include "data/mail/db_mail.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"

struct BaseRewardData;

// The mailbox's rules. The backend keeps the mails; each fetch stores them in the local table, and what the player did
// with one (read, claimed, deleted) is kept in the save as lists of ids and reported to the backend.
namespace MailUtils {

// Fetches the whole mailbox into the local table; `done` runs after the answer, whatever it was.
void LoadMail(Action<> done);

// Each adds the id once and saves; reading and deleting also tell the backend.
void SetMailRead(int mailId);
void SetMailDelete(int mailId);
void SetMailRewardReceive(int mailId);
bool IsMailRead(int mailId);
bool IsMailDelete(int mailId);
bool IsMailRewardReceive(int mailId);

bool IsGiftMail(const DBMail& mail);
bool IsInviteMail(const DBMail& mail);
// Claimed here or, as the last fetch says, on another device.
bool IsGiftClaimed(const DBMail& mail);
// Whole minutes until it expires; an expired mail has none left, and one without a date never expires.
int MinutesLeft(const DBMail& mail);
bool IsExpired(const DBMail& mail);

// A gift to claim, or else a mail that the backend has not seen read; never an expired one.
bool CanNotice(const DBMail& mail);
// The home button's dot: some stored mail, not deleted, that CanNotice.
bool ShouldNoticeMail();
inline bool ShouldNotice() {
    return ShouldNoticeMail();
}
inline bool CanShowEmail(const DBMail&) {
    return true;
}

// What the mailbox lists, newest first: the mails still to act on, then those done with (read here, and no gift
// waiting). Deleted and expired mails are left out.
struct Listing {
    std::vector<Shared<DBMail>> open;
    std::vector<Shared<DBMail>> done;
    bool Empty() const { return open.empty() && done.empty(); }
};
Listing ListMails();
// A mail's title and text as the player reads them. The game's own mails name one of its mail texts, each value for
// its "{0}", "{1}"... after a "|", and read in the player's language; any other reads as the backend wrote it.
std::string Title(const DBMail& mail);
std::string Text(const DBMail& mail);
// A row's first words of the text, always followed by "..." unless there are none.
std::string Description(const DBMail& mail);

// Grants a gift mail's gift once: the mail is marked claimed and saved with the gift in one step, and the backend told,
// all before the caller reveals it, so that quitting during the reveal can neither pay it again nor lose it. None for
// a mail without a gift or claimed already.
Task<Shared<BaseRewardData>> ClaimGift(Shared<DBMail> mail);

}  // namespace MailUtils
