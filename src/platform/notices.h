#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// What the game must tell the player at its next chance: the files that it could not read and set aside, the saves
// that it kept before replacing them, the accounts that it restored. Services::Get<Notices>(); start-up shows them
// before it leaves the splash.
class Notices {
public:
    // A text already in the language shown.
    void Add(std::string text);
    // What fills one `{}`: words as they stand (a file's name), or a term of the texts that is read with the notice.
    struct Value {
        Value(std::string words) : english(std::move(words)) {}
        Value(const char* words) : english(words) {}
        Value(std::string_view term, std::string english, std::vector<std::string> values = {})
            : term(term), english(std::move(english)), values(std::move(values)) {}

        std::string term, english;
        std::vector<std::string> values;
    };

    // A term of the texts, whose `{}` the values fill in turn; `english` stands in for a term that is missing. It is
    // read only when taken, in the language shown then: most notices come before start-up knows the player's.
    void Add(std::string_view term, std::string english, std::vector<Value> values);
    bool IsEmpty() const;
    // All of them, oldest first; they are then forgotten.
    std::vector<std::string> Take();

private:
    struct Notice {
        std::string term, text;
        std::vector<Value> values;
    };

    mutable std::mutex m_Mutex;
    std::vector<Notice> m_Notices;
};
