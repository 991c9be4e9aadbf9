#pragma once

#include <vector>

#include "data/mail/db_mail.h"

namespace DBHelper {

// Everything that the backend has sent, read or not.
std::vector<Shared<DBMail>> GetMail();

}  // namespace DBHelper
