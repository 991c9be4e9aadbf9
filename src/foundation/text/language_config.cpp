/*
 * Looks up texts by key and device language in a JSON resource that is read at the first lookup.
 */
#include "foundation/text/language_config.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"

LanguageConfig& LanguageConfig::getInstance() {
    return Services::Get<LanguageConfig>();
}

void LanguageConfig::LoadLanguage() {
    try {
        const std::optional<std::string> text = Package::Find("Data/gorvask_language.json");
        // Thrown so that a missing resource takes the same path as one that does not parse.
        if (!text) throw JsonError("the resource is missing");
        jLanguage = Json::Parse(*text);
    } catch (const JsonError& error) {
        SimpleLog::Log(error);
        Log::Error("File not found: gorvask_language");
        // An empty object is no longer null, so later lookups find nothing instead of trying to
        // load again each time.
        jLanguage = Json::Parse("{}");
    }
}

std::string LanguageConfig::FindTextByLanguage(std::string_view key) {
    if (jLanguage.IsNull()) LoadLanguage();
    return jLanguage[key][MyUtils::GetLanguageCode()].AsString();
}
