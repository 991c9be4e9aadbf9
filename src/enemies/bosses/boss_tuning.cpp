/*
 * Writes the tuning values of a boss row into the fields that its class lists. ListTuning fills a
 * fresh TuningList with names and field addresses, and each key of the row is then looked up
 * there.
 */
#include "enemies/bosses/boss_tuning.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/reflect/json.h"

// Cuts the macro's argument text at commas and trims spaces: "m_A, m_B" gives "m_A" and "m_B", in
// the order in which Add pairs them with the fields.
std::vector<std::string> BossController::TuningList::Split(std::string_view names) {
    std::vector<std::string> split;
    while (!names.empty()) {
        const size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        split.emplace_back(name);
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return split;
}

void BossController::ApplyTuning(const Json& tuning) {
    if (tuning.IsNull()) return;
    if (!tuning.IsObject()) throw JsonError("tuning: an object of field names is expected");
    TuningList list;
    ListTuning(list);
    for (const auto& [key, value] : tuning.Members()) {
        const auto entry = std::ranges::find(list.entries, key, &TuningList::Entry::name);
        if (entry == list.entries.end()) throw JsonError(fmt::format("tuning.{}: this boss has no such value", key));
        try {
            Reflection::ReadJson(*entry->type, entry->field, value, JsonRules::Strict);
        } catch (const JsonError& error) {
            // Adds the key to the message. Keys read before the failing one keep their new values.
            throw JsonError(fmt::format("tuning.{}: {}", key, error.what()));
        }
    }
}
