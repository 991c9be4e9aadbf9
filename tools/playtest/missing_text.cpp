/*
 * Goes through the items visible on the current scene, leaves out those that are not text or were
 * typed, and tests the rest by their wording alone. All the hits are gathered before it fails, so
 * that one message names every missing text on the screen.
 */
#include "playtest/missing_text.h"

#include <regex>

#include <fmt/ranges.h>

#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest/command.h"
#include "playtest/screen_reading.h"

namespace {

// A term name must be the whole text: `shop_title` is caught, `Visit shop_title` is not. The
// marker and a placeholder count anywhere, as in `{0} gold`. The patterns are static because
// compiling a regex for each text would be slow.
bool ReadsMissing(const std::string& text) {
    static const std::regex kTermName("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    static const std::regex kPlaceholder(R"(\{[A-Za-z0-9_]*\})");
    return text.find("#ERROR!") != std::string::npos || std::regex_match(text, kTermName) ||
           std::regex_search(text, kPlaceholder);
}

}  // namespace

void ExpectNoMissingText() {
    std::vector<std::string> missing;
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind != Ui::VisibleItem::Kind::Text || IsTyped(*item.node) || !ReadsMissing(item.text)) continue;
        missing.push_back(fmt::format("{} \"{}\"", item.name, item.text));
    }
    if (!missing.empty()) Fail("a text is missing on scene {}: {}", Scenes::Current(), fmt::join(missing, ", "));
}
