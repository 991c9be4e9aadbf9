#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/mail/db_mail.h"

struct BackendContext;

// The endless league's season prizes. Once a season is over, every account ranked in it is sent one mail holding the
// prize of its rank's band (the "endless_reward" table), and the season is marked paid in the same transaction, so
// a prize is sent once however often and however late the backend looks. The rivals are no accounts and get none.
namespace LeaguePrizes {

// Pays every finished season that has not been paid yet.
void PayFinishedSeasons(BackendContext& context);
// The account's prize mails, one for each season it was ranked in with a prize.
std::vector<DBMail> MailsOf(BackendContext& context, const std::string& uid);
std::optional<DBMail> FindMail(BackendContext& context, const std::string& uid, int mailId);

}  // namespace LeaguePrizes
