#pragma once

#include <string_view>

// Why the device refused to write the save, in the player's words: the term of the texts (category Default) and the
// English that stands in for it. The error's own words, of the database or the system, are English and stay in the
// log.
struct RefusalWords {
    std::string_view term;
    std::string_view english;

    static RefusalWords Of(std::string_view error);
};
