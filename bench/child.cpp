/*
 * Runs the benchmark's own executable again in a named role and collects the numbers it prints.
 * Registrars fill a map of roles while statics are built; RunRole in the parent opens a pipe to
 * the child, where PlayRole finds the role and PrintFigure writes the lines that the parent
 * parses.
 */
#include "child.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// A local static is built on first use, so a registrar in another source file can run before this
// one's statics.
std::map<std::string, Role>& Roles() {
    static std::map<std::string, Role> roles;
    return roles;
}

}  // namespace

RoleRegistrar::RoleRegistrar(const char* name, Role role) {
    Roles()[name] = role;
}

Figures RunRole(const std::vector<std::string>& arguments) {
    // The arguments are the benchmark's own words, never outside input.
    const std::string command =
        fmt::format("{} --as {}", std::filesystem::read_symlink("/proc/self/exe").string(), fmt::join(arguments, " "));
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    Figures figures;
    char line[512];
    char name[128];
    double value = 0;
    while (std::fgets(line, sizeof line, pipe)) {
        // Other output is skipped: "figure bodies 640" stores 640 under bodies, and a repeated
        // name keeps its last value.
        if (std::sscanf(line, "figure %127s %lf", name, &value) == 2) figures[name] = value;
    }
    if (pclose(pipe) != 0 || figures.empty()) throw std::runtime_error(command + " failed");
    return figures;
}

int PlayRole(const std::vector<std::string>& arguments) {
    const auto role = arguments.empty() ? Roles().end() : Roles().find(arguments.front());
    if (role == Roles().end()) {
        fmt::print(stderr, "no such role\n");
        return 1;
    }
    try {
        return role->second({arguments.begin() + 1, arguments.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments.front(), error.what());
        return 1;
    }
}

void PrintFigure(const std::string& name, double value) {
    fmt::print("figure {} {}\n", name, value);
    std::fflush(stdout);
}
