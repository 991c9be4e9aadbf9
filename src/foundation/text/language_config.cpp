#include "foundation/text/language_config.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/util/platform_utils.h"

LanguageConfig& LanguageConfig::getInstance() {
    return Services::Get<LanguageConfig>();
}

void LanguageConfig::LoadLanguage() {
    const std::optional<std::string> text = Package::Find("Data/gorvask_language.json");
    if (!text) Log::Error("File not found: gorvask_language");
    m_Language = Json::Parse(text.value_or("{}"));
}

std::string LanguageConfig::FindTextByLanguage(std::string_view key) {
    try {
        if (m_Language.IsNull()) LoadLanguage();
    } catch (const JsonError& error) {
        Log::Error("gorvask_language is malformed: {}", error.what());
    }
    return m_Language[key][MyUtils::GetLanguageCode()].AsString();
}
