#pragma once

#include "data/store/table_packer.h"

// What the shipped tables must hold for every world to play, beyond what each row's own fields allow: each world its
// rewards and its enemy scale, and the configuration rows for which the code's fallback would be wrong (the enemies'
// growth curves of every mission length, and the revive's price). Throws DatabaseError naming the row's file and line,
// or the missing row.
void RequireShippedContent(const AuthoredTables& tables);
