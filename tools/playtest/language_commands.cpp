#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/package.h"
#include "engine/core/characters.h"
#include "engine/core/services.h"
#include "engine/ui/inspect.h"
#include "platform/translations.h"
#include "playtest/command.h"
#include "playtest/screen_reading.h"

namespace {

using Words = std::set<std::string, std::less<>>;

bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

// Small letters, Latin-1's accented ones too: "Ação" and "AÇÃO" are one word.
char32_t Small(char32_t code) {
    if ((code >= U'A' && code <= U'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) return code + 0x20;
    return code;
}

// The words of a text in small letters: runs of two letters or more, placeholders and markup left out.
Words WordsOf(const std::string& text) {
    static const std::regex kFixed(R"(\{[^{}]*\}|\[[A-Z_]+\]|<[^<>]*>)");
    Words words;
    std::u32string word;
    const auto keep = [&] {
        if (word.size() >= 2) words.insert(Characters::Encode(word));
        word.clear();
    };
    for (const char32_t code : Characters::Decode(std::regex_replace(text, kFixed, " "))) {
        if (IsLetter(code)) {
            word += Small(code);
        } else {
            keep();
        }
    }
    keep();
    return words;
}

// What the player typed, the names other players typed for themselves (the league's rows), the build's version line and
// the player's referral code, letters and digits drawn at random that may spell a short word, are no text of a
// language.
bool IsCode(Node& text) {
    return text.Name() == "LbAppVersion" || text.Name() == "LbMyCode" || text.Name() == "TxtUsername" || IsTyped(text);
}

// Every word of a language's texts, read once from its files.
const Words& WordsOfLanguage(const std::string& code) {
    static std::map<std::string, Words, std::less<>> languages;
    if (const auto found = languages.find(code); found != languages.end()) return found->second;
    Words& words = languages[code];
    for (const std::string& file : Package::List("text/" + code, ".json")) {
        const nlohmann::json table = nlohmann::json::parse(Package::Load(file).value_or("{}"));
        for (const auto& [term, text] : table.items())
            if (text.is_string()) words.merge(WordsOf(text.get<std::string>()));
    }
    return words;
}

// Every text that shows reads in the language shown: none holds a word that the English texts use and the language's
// own texts never do. A name is written alike in both, or in neither, so it passes.
void ExpectNoEnglish(Stage&, Arguments&) {
    const std::string language = Services::Get<Translations>().Language();
    if (language == Translations::kBaseLanguage) Fail("the game shows English");
    const Words& english = WordsOfLanguage(std::string(Translations::kBaseLanguage));
    const Words& own = WordsOfLanguage(language);
    std::string found;
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind != Ui::VisibleItem::Kind::Text || IsCode(*item.node)) continue;
        for (const std::string& word : WordsOf(item.text)) {
            if (!english.contains(word) || own.contains(word)) continue;
            found += fmt::format("\n  \"{}\" ({}) reads in English: \"{}\"", item.text, item.name, word);
            break;
        }
    }
    if (!found.empty()) Fail("texts left in English:{}", found);
}

const CommandRegistrar kCommands[] = {
    {"expect-no-english", ExpectNoEnglish},
};

}  // namespace
