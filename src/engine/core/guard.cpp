/*
 * Turns the exception being handled into one line of text and logs each distinct line once per
 * app. ReportCaught must run inside a catch block, because the text comes from throwing the
 * current exception again.
 */
#include "engine/core/guard.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/component.h"

namespace {

struct Reported {
    std::set<std::string> lines;
};

std::string PathOf(const Object* where) {
    if (const auto* component = dynamic_cast<const Component*>(where)) return component->GetNode().Path();
    if (const auto* node = dynamic_cast<const Node*>(where)) return node->Path();
    return "the app";
}

std::string CaughtText() {
    try {
        throw;
    } catch (const FatalError&) {
        // Has to stand before std::exception, its base, which would otherwise turn a fatal failure
        // into a log line.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportCaught(const Object* where, std::string_view what) {
    const std::string line = fmt::format("{} of {}: {}", what, PathOf(where), CaughtText());
    if (Services::Get<Reported>().lines.insert(line).second) Log::Write(Log::Level::Error, line);
}
