#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Declares an enum class that knows its members' names: GV_ENUM(Rarity, None = -1, Common, Rare = 5);
// A member's value may be a number, an earlier member, or those joined by << and |.
#define GV_ENUM(Name, ...)                                               \
    enum class Name { __VA_ARGS__ };                                     \
    [[maybe_unused]] constexpr Reflection::EnumText DescribeEnum(Name) { \
        return {#Name, #__VA_ARGS__};                                    \
    }                                                                    \
    static_assert(true)

// The same, inside a class.
#define GV_NESTED_ENUM(Name, ...)                                               \
    enum class Name { __VA_ARGS__ };                                            \
    [[maybe_unused]] friend constexpr Reflection::EnumText DescribeEnum(Name) { \
        return {#Name, #__VA_ARGS__};                                           \
    }                                                                           \
    static_assert(true)

namespace Reflection {

struct EnumText {
    const char* name;
    const char* members;
};

struct EnumMember {
    std::string_view name;
    int value;
};

// The members of one enumeration, as listed.
class EnumInfo {
public:
    explicit EnumInfo(EnumText text);

    std::string_view Name() const { return m_Name; }
    const std::vector<EnumMember>& Members() const { return m_Members; }
    const EnumMember* FindValue(int value) const;
    const EnumMember* FindName(std::string_view name, bool ignoreCase = false) const;
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view text, bool ignoreCase) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string_view m_Name;
    std::vector<EnumMember> m_Members;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E>
const EnumInfo& InfoOf() {
    static const EnumInfo info(DescribeEnum(E{}));
    return info;
}

}  // namespace Reflection

// The first member listed with this value, or the number's digits when there is none.
template <Reflection::DescribedEnum E>
std::string EnumName(E value) {
    return Reflection::InfoOf<E>().NameOf(static_cast<int>(value));
}

// Reads a member's name, or any whole number whether or not a member has it. Blanks around the text are ignored.
template <Reflection::DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = Reflection::InfoOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <Reflection::DescribedEnum E>
bool IsEnumMember(E value) {
    return Reflection::InfoOf<E>().FindValue(static_cast<int>(value)) != nullptr;
}

// Every member, as listed.
template <Reflection::DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Reflection::EnumMember& member : Reflection::InfoOf<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

template <Reflection::DescribedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        const std::string name = EnumName(value);
        return std::copy(name.begin(), name.end(), context.out());
    }
};
