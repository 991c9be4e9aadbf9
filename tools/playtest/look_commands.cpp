#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_space.h"
#include "playtest/command.h"
#include "playtest/sight.h"

namespace {

void Expect(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!IsPresent(name)) Fail("{} is not there", name);
    if (arguments.AtEnd()) return;

    const std::string wanted = arguments.Rest();
    std::string found;
    for (const Ref<Node>& node : Ui::FindActive(name)) {
        found = Ui::TextOf(*node);
        if (found.find(wanted) != found.npos) return;
    }
    Fail("{} reads \"{}\"", name, found);
}

void ExpectNo(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (IsPresent(name)) Fail("{} is there", name);
}

// Each control or text of that name that shows lies wholly on the screen: nothing of it is cut off by an edge. One
// faded out entirely shows nothing to cut.
void ExpectOnScreen(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    std::erase_if(nodes, [](const Ref<Node>& node) {
        const Ref<UiGraphic> graphic = node->Get<UiGraphic>();
        return graphic && graphic->Alpha() < 0.01f;
    });
    constexpr float kSlack = 0.5f;
    const Rect screen{{-kSlack, -kSlack}, Screen::Size() + Vec2{kSlack, kSlack}};
    for (const Ref<Node>& node : nodes) {
        const Rect box = Ui::ScreenRect(*node);
        if (!screen.Contains(box.min) || !screen.Contains(box.max))
            Fail("{} reaches past the screen: {:.0f} {:.0f} to {:.0f} {:.0f} on {:.0f}x{:.0f}", name, box.min.x,
                 box.min.y, box.max.x, box.max.y, Screen::Size().x, Screen::Size().y);
    }
}

// The box of each NAME spans at most PERCENT of the way from black to white in brightness, as the frame is drawn:
// whatever lies over it lets it read only faintly.
void ExpectFaint(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const double most = arguments.Number();
    const std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    const Bitmap frame = CaptureScreen();
    for (const Ref<Node>& node : nodes) {
        const Rect box = Ui::ScreenRect(*node);
        float darkest = 255, brightest = 0;
        for (int y = std::max(0, static_cast<int>(frame.height - box.max.y));
             y < std::min(frame.height, static_cast<int>(frame.height - box.min.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(box.min.x));
                 x < std::min(frame.width, static_cast<int>(box.max.x)); ++x) {
                const Pixel& pixel = frame.At(x, y);
                const float brightness = 0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b;
                darkest = std::min(darkest, brightness);
                brightest = std::max(brightest, brightness);
            }
        }
        const double span = std::max(0.0f, brightest - darkest) * 100 / 255;
        if (span > most) Fail("{} reads through: it spans {:.0f}% of the brightness, more than {}%", name, span, most);
    }
}

void Tree(Stage&, Arguments&) {
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        const bool isControl = item.kind == Ui::VisibleItem::Kind::Control;
        fmt::print("{} {} at {:.0f} {:.0f} \"{}\"{}{}\n", isControl ? "control" : "text   ", item.name,
                   item.rect.Center().x, Screen::Size().y - item.rect.Center().y, item.text,
                   isControl && !item.tappable ? " (blocked)" : "", item.overflows ? " (overflows)" : "");
    }
}

void Screenshot(Stage&, Arguments& arguments) {
    const std::filesystem::path file = arguments.Word();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!CaptureScreen().SavePng(file)) Fail("cannot write {}", file.string());
}

const CommandRegistrar kCommands[] = {
    {"expect", Expect}, {"expect-no", ExpectNo},    {"expect-on-screen", ExpectOnScreen}, {"expect-faint", ExpectFaint},
    {"tree", Tree},     {"screenshot", Screenshot},
};

}  // namespace
