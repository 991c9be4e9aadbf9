#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameters of a request, in the order they were added, encoded as the backend reads them.
class WebForm {
public:
    WebForm& Add(std::string_view name, std::string_view value);
    WebForm& Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }

    bool IsEmpty() const { return m_Fields.empty(); }
    // "name=value" pairs joined by "&".
    std::string Encode() const;

    // Each byte of the UTF-8 text as itself, or as "%" and two lower-case digits where the backend wants it escaped.
    static std::string Escape(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};
