#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "playtest/stage.h"

// The rest of a script line, read a word at a time. Each reader throws when what it asks for is not there.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_Text(text) { SkipBlanks(); }

    bool AtEnd() const { return m_Text.empty(); }
    bool NextIsNumber() const;
    // Up to the next blank, or between double quotes.
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    // X and Y as a screenshot has them, from the top left corner, turned into a screen point.
    Vec2 Point();
    std::string Rest();

private:
    void SkipBlanks();

    std::string_view m_Text;
};

using Command = void (*)(Stage&, Arguments&);

// A static one of these adds a command to the script language.
struct CommandRegistrar {
    CommandRegistrar(std::string_view name, Command command);
};

// Does nothing for a blank line or a comment.
void RunLine(Stage& stage, std::string_view line);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}
