/*
 * Collects name and value pairs and joins them into one percent-encoded string, escaping both
 * sides so that a "&" or "=" inside a value cannot split a pair.
 */
#include "backend/api/web_form.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

WebForm& WebForm::Add(std::string_view name, std::string_view value) {
    m_Fields.emplace_back(name, value);
    return *this;
}

std::string WebForm::Encode() const {
    std::string form;
    for (const auto& [name, value] : m_Fields) {
        if (!form.empty()) form += '&';
        form += Escape(name) + '=' + Escape(value);
    }
    return form;
}

std::string WebForm::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Bytes of multi-byte UTF-8 characters may be negative as plain char; unsigned, they fall
        // above 0x7E and are escaped: "é" becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += "%20";
        } else if (byte < 0x20 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}
