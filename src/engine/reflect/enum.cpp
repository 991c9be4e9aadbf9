/*
 * Turns the source text of an enumeration's member list into names and values, then answers
 * lookups in both directions. The constructor works from left to right, because a member's value
 * may refer to members already stored. The names are views into the given text, which must
 * therefore outlive the object.
 */
#include "engine/reflect/enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/reflect/source_text.h"

namespace Reflection {

namespace {

// The text must be a number to its last character: `12a`, an empty text and a value too large for
// an int all give nothing.
std::optional<int> WholeNumber(std::string_view text, int base = 10) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

EnumInfo::EnumInfo(EnumText text) : m_Name(text.name) {
    for (const std::string_view member : SplitArguments(text.members)) {
        const size_t equals = member.find('=');
        int value = 0;
        if (equals != std::string_view::npos) {
            value = Evaluate(member.substr(equals + 1));
        } else if (!m_Members.empty()) {
            // As in the language, a member without a value follows the one before: `None = -1,
            // Common, Rare = 5` gives -1, 0 and 5.
            value = m_Members.back().value + 1;
        }
        m_Members.push_back({TrimBlanks(member.substr(0, equals)), value});
    }
}

int EnumInfo::Evaluate(std::string_view expression) const {
    const std::string_view text = TrimBlanks(expression);
    // Split at `|` before `<<`, since `|` binds more loosely: `1 << 2 | 1` becomes 4 | 1, which is
    // 5.
    if (const size_t at = text.find('|'); at != std::string_view::npos)
        return Evaluate(text.substr(0, at)) | Evaluate(text.substr(at + 1));
    if (const size_t at = text.find("<<"); at != std::string_view::npos)
        return Evaluate(text.substr(0, at)) << Evaluate(text.substr(at + 2));
    if (const auto value = text.starts_with("0x") ? WholeNumber(text.substr(2), 16) : Parse(text, false)) return *value;
    throw std::logic_error(fmt::format("{}: cannot work out the member value '{}'", m_Name, text));
}

const EnumMember* EnumInfo::FindValue(int value) const {
    // Where several members share a value, the first listed wins.
    const auto found = std::ranges::find(m_Members, value, &EnumMember::value);
    return found == m_Members.end() ? nullptr : &*found;
}

const EnumMember* EnumInfo::FindName(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::find_if(m_Members, [&](const EnumMember& member) {
        return ignoreCase ? SameIgnoringCase(member.name, name) : member.name == name;
    });
    return found == m_Members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const EnumMember* member = FindValue(value);
    // An unlisted 7 becomes "7", which Parse reads back as 7.
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    text = TrimBlanks(text);
    if (const EnumMember* member = FindName(text, ignoreCase)) return member->value;
    // std::from_chars takes a minus sign but no plus, so a plus is dropped here.
    return WholeNumber(text.starts_with('+') ? text.substr(1) : text);
}

}  // namespace Reflection
