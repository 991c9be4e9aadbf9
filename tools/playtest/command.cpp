/*
 * Runs a script line by looking its first word up in a table of commands and handing the rest to
 * the function found. Registrars fill that table, and RunLine reads it. Command and RunLine share
 * one Arguments, whose readers cut what they take off the front, so text left afterwards is an
 * error.
 */
#include "playtest/command.h"

#include <charconv>

#include "engine/render/screen.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";

// Built on first use, since a registrar in another file may run before this file's statics are set
// up. Keys are views, so a name must live as long as the table, as a literal does.
std::map<std::string_view, Command>& Commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

// from_chars refuses a leading plus, so it goes first. The whole word must be used up: "+3" gives
// 3, "3px" nothing.
std::optional<double> ParseNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

void Arguments::SkipBlanks() {
    m_Text.remove_prefix(std::min(m_Text.find_first_not_of(kBlanks), m_Text.size()));
}

bool Arguments::NextIsNumber() const {
    return !AtEnd() && ParseNumber(Arguments(*this).Word());
}

std::string Arguments::Word() {
    if (AtEnd()) Fail("an argument is missing");
    const bool quoted = m_Text.front() == '"';
    if (quoted) m_Text.remove_prefix(1);
    const std::string word(m_Text.substr(0, m_Text.find_first_of(quoted ? "\"" : kBlanks)));
    // The extra one drops the closing quote or the blank; the minimum covers a word that ends the
    // line.
    m_Text.remove_prefix(std::min(word.size() + 1, m_Text.size()));
    SkipBlanks();
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber(word);
    if (!number) Fail("\"{}\" is no number", word);
    return *number;
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Screen::Height() - Number()};
}

std::string Arguments::Rest() {
    const std::string_view rest = std::exchange(m_Text, {});
    return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

CommandRegistrar::CommandRegistrar(std::string_view name, Command command) {
    Commands()[name] = command;
}

void RunLine(Stage& stage, std::string_view line) {
    Arguments arguments(line);
    if (arguments.AtEnd()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;

    const auto command = Commands().find(name);
    if (command == Commands().end()) Fail("there is no command \"{}\"", name);
    command->second(stage, arguments);
    if (!arguments.AtEnd()) Fail("\"{}\" is left over", arguments.Rest());
    stage.ThrowLoggedError();
}
