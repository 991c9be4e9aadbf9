#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/bitmap.h"
#include "engine/render/rect_math.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_tree.h"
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

// Each node of that name that shows lies wholly inside the screen and the masks around it, as a list's cell scrolled
// into view does: nothing of it is cut off by an edge or hidden past a list's end.
void ExpectInView(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    constexpr float kSlack = 0.5f;
    for (const UiTree::Entry& entry : UiTree::Flatten()) {
        if (entry.alpha < 0.01f ||
            std::ranges::none_of(nodes, [&](const Ref<Node>& node) { return node.Get() == entry.node; }))
            continue;
        const Rect box = TransformedBounds(entry.area, entry.toScreen);
        const Rect open{entry.clip.min - Vec2{kSlack, kSlack}, entry.clip.max + Vec2{kSlack, kSlack}};
        if (!open.Contains(box.min) || !open.Contains(box.max))
            Fail("{} is cut off: {:.0f} {:.0f} to {:.0f} {:.0f}, where {:.0f} {:.0f} to {:.0f} {:.0f} shows", name,
                 box.min.x, box.min.y, box.max.x, box.max.y, entry.clip.min.x, entry.clip.min.y, entry.clip.max.x,
                 entry.clip.max.y);
    }
}

// How far apart the darkest and the brightest pixel of the box lie in brightness, in percent of black to white, as
// the frame is drawn.
double Contrast(const Bitmap& frame, const Rect& box) {
    float darkest = 255, brightest = 0;
    const int top = std::max(0, static_cast<int>(frame.height - box.max.y));
    const int bottom = std::min(frame.height, static_cast<int>(frame.height - box.min.y));
    for (int y = top; y < bottom; ++y) {
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(frame.width, static_cast<int>(box.max.x));
             ++x) {
            const Pixel& pixel = frame.At(x, y);
            const float brightness = 0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b;
            darkest = std::min(darkest, brightness);
            brightest = std::max(brightest, brightness);
        }
    }
    return std::max(0.0f, brightest - darkest) * 100 / 255;
}

// The contrast within the box of each NAME, compared with PERCENT: at least so much to be read at a glance, at most
// so much for what is meant to lie faint under a dim.
void ExpectContrast(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string op = arguments.Word();
    const double percent = arguments.Number();
    if (op != ">=" && op != "<=") Fail("expect-contrast compares with >= or <=, not {}", op);
    const std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    const Bitmap frame = CaptureScreen();
    for (const Ref<Node>& node : nodes) {
        const double contrast = Contrast(frame, Ui::ScreenRect(*node));
        if (op == ">=" ? contrast < percent : contrast > percent)
            Fail("{} shows a contrast of {:.0f}%, not {} {}%", name, contrast, op, percent);
    }
}

// Every text that shows is at least UNITS high, as its canvas measures it, after any shrinking; a pulse may take it
// a twentieth below.
void ExpectTextSize(Stage&, Arguments& arguments) {
    const double least = arguments.Number();
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind != Ui::VisibleItem::Kind::Text) continue;
        UiLabel& label = item.node->Require<UiLabel>();
        const UiCanvas* canvas = UiCanvas::Of(*item.node);
        if (!canvas) continue;
        const float scale = item.node->WorldScale().y / canvas->GetNode().WorldScale().y;
        const float units = label.Lines().FontSize() * scale;
        // A pulse takes a text a little below its size and back.
        if (units < least * 0.95) Fail("\"{}\" ({}) is {:.1f} high, under {}", item.text, item.name, units, least);
    }
}

// Every text that shows reads whole in its box: none is too long for it at its least size, and none is cut short to
// end in an ellipsis.
void ExpectFit(Stage&, Arguments&) {
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind != Ui::VisibleItem::Kind::Text) continue;
        const TextLayout& lines = item.node->Require<UiLabel>().Lines();
        if (!lines.Fits()) Fail("\"{}\" ({}) is too long for its box", item.text, item.name);
        if (lines.Shortened()) Fail("\"{}\" ({}) is cut short to \"{}\"", item.text, item.name, lines.SetText());
    }
}

// The boxes of the front NAME and OTHER lie within PIXELS of each other (0 when they touch or overlap): a message
// beside what it answers.
void ExpectNear(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string other = arguments.Word();
    const double most = arguments.Number();
    const std::vector<Ref<Node>> first = Ui::FindActive(name);
    const std::vector<Ref<Node>> second = Ui::FindActive(other);
    if (first.empty() || second.empty()) Fail("{} is not there", first.empty() ? name : other);
    const Rect a = Ui::ScreenRect(*first.front());
    const Rect b = Ui::ScreenRect(*second.front());
    const float across = std::max({0.0f, a.min.x - b.max.x, b.min.x - a.max.x});
    const float up = std::max({0.0f, a.min.y - b.max.y, b.min.y - a.max.y});
    const double gap = std::hypot(across, up);
    if (gap > most) Fail("{} lies {:.0f} pixels from {}, more than {}", name, gap, other, most);
}

bool Overlap(const Rect& a, const Rect& b, Vec2& by) {
    by = {std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x),
          std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y)};
    return by.x > 0 && by.y > 0;
}

bool Holds(const Node& outer, const Node* inner) {
    for (; inner; inner = inner->Parent())
        if (inner == &outer) return true;
    return false;
}

// Under another canvas that stops the pointer, as what a popup's backdrop dims: such a part is not in sight to clash.
bool Covered(const Ui::VisibleItem& item) {
    const Ref<Node> hit = Ui::HitTest(item.rect.Center());
    if (!hit || Holds(*item.node, hit.Get()) || Holds(*hit, item.node.Get())) return false;
    return UiCanvas::Of(*hit) != UiCanvas::Of(*item.node);
}

// Every control and text in sight lies clear of every other, but for a text on its own control and a control on
// another: a screen whose parts all keep apart.
void ExpectAllApart() {
    std::vector<Ui::VisibleItem> items = Ui::ListVisible();
    std::erase_if(items, Covered);
    std::string overlaps;
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Ui::VisibleItem& one = items[i];
            const Ui::VisibleItem& two = items[j];
            if (one.node == two.node || Holds(*one.node, two.node.Get()) || Holds(*two.node, one.node.Get())) continue;
            Vec2 by;
            if (Overlap(one.rect, two.rect, by))
                overlaps += fmt::format("\n  {} \"{}\" overlaps {} \"{}\" by {:.0f} by {:.0f} pixels", one.name,
                                        one.text, two.name, two.text, by.x, by.y);
        }
    }
    if (!overlaps.empty()) Fail("what shows overlaps:{}", overlaps);
}

// On the screen, the boxes of the controls and texts of that name that show, or, with none, of its pictures in the
// world, as the arrows at the edge of a run's view.
std::vector<Rect> ShownBoxes(std::string_view name) {
    std::vector<Rect> boxes;
    for (const Ref<Node>& node : Ui::FindActive(name)) boxes.push_back(Ui::ScreenRect(*node));
    return boxes.empty() ? WorldPictureBoxes(name) : boxes;
}

void ExpectApart(Stage&, Arguments& arguments) {
    if (arguments.AtEnd()) return ExpectAllApart();
    const std::string name = arguments.Word();
    const std::string other = arguments.Word();
    const float clear = arguments.AtEnd() ? 0 : static_cast<float>(arguments.Number());
    const std::vector<Rect> first = ShownBoxes(name);
    const std::vector<Rect> second = ShownBoxes(other);
    if (first.empty() || second.empty()) Fail("{} is not there", first.empty() ? name : other);
    for (const Rect& one : first) {
        for (const Rect& two : second) {
            Vec2 by;
            if (Overlap(one, two, by)) Fail("{} overlaps {} by {:.0f} by {:.0f} pixels", name, other, by.x, by.y);
            // The gap between them along the axis on which they lie apart.
            Rect wide = one;
            wide.min -= Vec2{clear, clear};
            wide.max += Vec2{clear, clear};
            if (clear > 0 && Overlap(wide, two, by)) Fail("{} lies within {:.0f} pixels of {}", name, clear, other);
        }
    }
}

// Every NAME that shows is drawn before, so under, every OTHER that shows.
void ExpectBehind(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string other = arguments.Word();
    const std::vector<Ref<Node>> first = Ui::FindActive(name);
    const std::vector<Ref<Node>> second = Ui::FindActive(other);
    if (first.empty() || second.empty()) Fail("{} is not there", first.empty() ? name : other);
    const std::vector<UiTree::Entry> entries = UiTree::Flatten();
    const auto drawnAt = [&](const Ref<Node>& node) {
        return std::ranges::find(entries, node.Get(), &UiTree::Entry::node) - entries.begin();
    };
    for (const Ref<Node>& one : first)
        for (const Ref<Node>& two : second)
            if (drawnAt(one) > drawnAt(two)) Fail("{} is drawn over {}", name, other);
}

// Notes where the front NAME lies on the screen the first time, and fails later when it lies elsewhere, by more than a
// pixel: a control that must not move under the finger as its screen changes.
void ExpectInPlace(Stage&, Arguments& arguments) {
    static std::map<std::string, Rect> noted;
    const std::string name = arguments.Word();
    const std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    const Rect box = Ui::ScreenRect(*nodes.front());
    const auto [kept, first] = noted.try_emplace(name, box);
    if (first) return;
    const Rect& was = kept->second;
    const float moved = std::max({std::abs(box.min.x - was.min.x), std::abs(box.min.y - was.min.y),
                                  std::abs(box.max.x - was.max.x), std::abs(box.max.y - was.max.y)});
    if (moved > 1)
        Fail("{} lies at {:.0f} {:.0f} to {:.0f} {:.0f}, and lay at {:.0f} {:.0f} to {:.0f} {:.0f}", name, box.min.x,
             box.min.y, box.max.x, box.max.y, kept->second.min.x, kept->second.min.y, kept->second.max.x,
             kept->second.max.y);
}

// A text at or below the node that is turned by more than a degree either way, if any.
Node* TurnedText(Node& node) {
    if (!node.IsActive()) return nullptr;
    if (node.Get<UiLabel>() && std::abs(std::remainder(node.Rotation(), 360.0f)) > 1) return &node;
    for (Node* child : node.Children())
        if (Node* turned = TurnedText(*child)) return turned;
    return nullptr;
}

// Every text at and below each NAME that shows reads upright, as the numbers on a turning wheel must.
void ExpectUpright(Stage&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::vector<Ref<Node>> nodes = Ui::FindActive(name);
    if (nodes.empty()) Fail("{} is not there", name);
    for (const Ref<Node>& node : nodes)
        if (Node* turned = TurnedText(*node))
            Fail("\"{}\" under {} is turned {:.0f} degrees", Ui::TextOf(*turned), name,
                 std::remainder(turned->Rotation(), 360.0f));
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
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"expect-on-screen", ExpectOnScreen},
    {"expect-in-view", ExpectInView},
    {"expect-contrast", ExpectContrast},
    {"expect-near", ExpectNear},
    {"expect-apart", ExpectApart},
    {"expect-behind", ExpectBehind},
    {"expect-upright", ExpectUpright},
    {"expect-in-place", ExpectInPlace},
    {"expect-text-size", ExpectTextSize},
    {"expect-fit", ExpectFit},
    {"tree", Tree},
    {"screenshot", Screenshot},
};

}  // namespace
