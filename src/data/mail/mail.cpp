/*
 * Returns the stored mail rows, with no filter applied here.
 */
#include "data/mail/mail.h"

#include "data/store/tables.h"

Rows<DBMail> DBHelper::GetMail() {
    return GetList<DBMail>();
}
