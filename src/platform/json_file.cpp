/*
 * Parses JSON without exceptions and reads object files, setting aside those it cannot use.
 */
#include "platform/json_file.h"

#include "engine/reflect/json_value.h"
#include "platform/files.h"

nlohmann::json JsonFile::Parse(std::string_view text) {
    // The depth is checked on the raw text, before the parser can recurse.
    if (Json::NestsTooDeeply(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

std::optional<nlohmann::json> JsonFile::ReadObject(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        const std::optional<std::string> text = Files::Read(path);
        if (!text) return std::nullopt;
        // A discarded value is no object, so broken text is set aside too.
        if (nlohmann::json value = Parse(*text); value.is_object()) return value;
    }
    Files::SetAside(path);
    return std::nullopt;
}
