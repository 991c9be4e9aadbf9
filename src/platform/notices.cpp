/*
 * Gathers messages for the player until Take empties the list. A notice is stored either as
 * finished text or as a term with English text and values, and is put into words only in Take, so
 * it follows the translations in force then.
 */
#include "platform/notices.h"

#include <optional>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/services.h"
#include "platform/translations.h"

namespace {

// None when the text's braces do not fit the values.
std::optional<std::string> Fill(std::string_view text, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    try {
        // The text is known only at run time, so a mismatch throws: "{0} of {1}" with one value
        // gives none. Spare values are ignored.
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

// A translation that does not fit the values is told in English, and English that does not as it stands.
std::string Read(std::string_view term, const std::string& english, const std::vector<std::string>& values) {
    const std::string_view shown = Services::Get<Translations>().Find(term);
    // An empty translation counts as missing and goes straight to the English.
    std::optional<std::string> text = shown.empty() ? std::nullopt : Fill(shown, values);
    if (!text) text = Fill(english, values);
    return text ? *std::move(text) : english;
}

}  // namespace

void Notices::Add(std::string text) {
    const std::scoped_lock lock(m_Mutex);
    m_Notices.push_back({.text = std::move(text)});
}

void Notices::Add(std::string_view term, std::string english, std::vector<Value> values) {
    const std::scoped_lock lock(m_Mutex);
    m_Notices.push_back({std::string(term), std::move(english), std::move(values)});
}

bool Notices::IsEmpty() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Notices.empty();
}

std::vector<std::string> Notices::Take() {
    const std::scoped_lock lock(m_Mutex);
    // Emptied under the same lock, so each notice is handed out once.
    const std::vector<Notice> notices = std::exchange(m_Notices, {});
    std::vector<std::string> texts;
    texts.reserve(notices.size());
    for (const Notice& notice : notices) {
        // Finished text is not formatted, so braces in it stay as they are.
        if (notice.term.empty()) {
            texts.push_back(notice.text);
            continue;
        }
        std::vector<std::string> values;
        values.reserve(notice.values.size());
        // A value with a term of its own is translated first, with its own values, and then fills
        // the notice's text.
        for (const Value& value : notice.values)
            values.push_back(value.term.empty() ? value.english : Read(value.term, value.english, value.values));
        texts.push_back(Read(notice.term, notice.text, values));
    }
    return texts;
}
