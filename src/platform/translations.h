#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The game's texts in every language, and the language now shown: Services::Get<Translations>().
//
// A language is a folder of assets/text/ named by its code. Its terms are JSON objects from name to text: those of
// "Shop.json" and of every file in "Shop/" are the terms "Shop/<name>", and those of "_.json" and "_/" have no
// category. A malformed file throws FatalError.
class Translations {
public:
    static constexpr std::string_view kBaseLanguage = "en";

    Translations();

    // The codes of the languages on offer, the base language first.
    std::vector<std::string> Languages() const;
    const std::string& Language() const { return m_Language; }
    // False, and no change, for a language that is not on offer.
    bool SetLanguage(std::string_view code);

    // The text in the current language, else in the base language, else empty. Valid until the language changes.
    std::string_view Find(std::string_view term) const;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    static Terms Load(std::string_view code);

    std::string m_Language{kBaseLanguage};
    Terms m_Terms;
};
