/*
 * Loads a language's JSON tables from the package into one flat map from term to text. SetLanguage
 * fills the gaps of the chosen language from the base language in advance, so Find needs a single
 * lookup. The new map replaces the old one only after both have loaded, so a malformed table that
 * throws leaves the current language as it was.
 */
#include "platform/translations.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "platform/json_file.h"

namespace {

constexpr std::string_view kFolder = "text";
constexpr std::string_view kNoCategory = "_";

// The first name in `file` below `folder`, without an extension.
std::string NameBelow(std::string_view folder, std::string_view file) {
    // Drops the folder and its slash, so `file` must lie below `folder`. Below "text/en", both
    // "text/en/Shop.json" and "text/en/Shop/offers.json" give "Shop"; below "text" they give "en".
    file.remove_prefix(folder.size() + 1);
    return std::string(file.substr(0, file.find_first_of("/.")));
}

std::map<std::string, std::string> ReadTable(const std::string& file) {
    const nlohmann::json table = JsonFile::Parse(Package::Load(file).value_or(""));
    if (!table.is_object()) throw FatalError(fmt::format("{} is not a table of texts: no JSON object", file));
    try {
        return table.get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception& error) {
        throw FatalError(fmt::format("{} is not a table of texts: {}", file, error.what()));
    }
}

}  // namespace

Translations::Translations() : m_Terms(Load(kBaseLanguage)) {}

std::vector<std::string> Translations::Languages() const {
    // The base language is listed even if the package has no file for it.
    std::vector<std::string> codes{std::string(kBaseLanguage)};
    for (const std::string& file : Package::List(kFolder, ".json")) {
        const std::string code = NameBelow(kFolder, file);
        // A language usually has several files, and each of them yields the same code.
        if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

bool Translations::SetLanguage(std::string_view code) {
    if (code == m_Language) return true;
    if (std::ranges::count(Languages(), code) == 0) return false;
    Terms terms = Load(code);
    // merge adds only the terms that are not there yet, so the chosen language's own texts win.
    if (code != kBaseLanguage) terms.merge(Load(kBaseLanguage));
    m_Terms = std::move(terms);
    m_Language = code;
    return true;
}

std::string_view Translations::Find(std::string_view term) const {
    const auto found = m_Terms.find(term);
    return found == m_Terms.end() ? std::string_view() : found->second;
}

Translations::Terms Translations::Load(std::string_view code) {
    const std::string folder = fmt::format("{}/{}", kFolder, code);
    Terms terms;
    for (const std::string& file : Package::List(folder, ".json")) {
        const std::string category = NameBelow(folder, file);
        for (const auto& [name, text] : ReadTable(file)) {
            // The name "buy" in category "Shop" becomes "Shop/buy"; in category "_" it stays
            // "buy". The first text met for a term is kept, and a later one is reported only if it
            // differs.
            const auto [entry, isNew] = terms.try_emplace(category == kNoCategory ? name : category + "/" + name, text);
            if (!isNew && entry->second != text) Log::Warning("{} gives {} a second text", file, entry->first);
        }
    }
    return terms;
}
