#pragma once

#include "foundation/kit/view.h"

// Views that hold other views. Each takes an optional style, such as {.gap = 24, .padding = 16}, and then any number of
// views or lists of views. A container fills its parent along an axis when one of its children does.
namespace kit {

using Flow = UiLayoutStyle;

View Arranged(UiLayout::Kind kind, const Flow& flow, const Views& children);

View Column(const Flow& flow, const ViewOrList auto&... children) {
    return Arranged(UiLayout::Kind::Column, flow, Flatten(children...));
}
View Column(const ViewOrList auto&... children) {
    return Column(Flow{}, children...);
}
View Row(const Flow& flow, const ViewOrList auto&... children) {
    return Arranged(UiLayout::Kind::Row, flow, Flatten(children...));
}
View Row(const ViewOrList auto&... children) {
    return Row(Flow{}, children...);
}
// Grid({.columns = 4}, ...) or Grid({.cell = {104, 104}}, ...). It fills the width.
View Grid(const Flow& flow, const ViewOrList auto&... children) {
    return Arranged(UiLayout::Kind::Grid, flow, Flatten(children...));
}

// Children on top of each other, centred unless they say At; as big as the biggest.
View Stacked(const Views& children);
View Stack(const ViewOrList auto&... children) {
    return Stacked(Flatten(children...));
}

// Takes the spare room of its row or column; with a length, that much room.
View Spacer();
View Spacer(float length);
View Divider();

// Columns with a ground, as wide as there is room. For a row on such a ground, put a Row inside.
enum class Ground {
    Panel,  // Raised and purple: a list entry, a section.
    Well,   // Sunk and dark: behind a list or a group of slots.
    Card,   // Paper. Text on it turns dark by itself.
};
View OnGround(Ground ground, const Views& children);
View Panel(const ViewOrList auto&... children) {
    return OnGround(Ground::Panel, Flatten(children...));
}
View Well(const ViewOrList auto&... children) {
    return OnGround(Ground::Well, Flatten(children...));
}
View Card(const ViewOrList auto&... children) {
    return OnGround(Ground::Card, Flatten(children...));
}
// The coloured cap of the Card or Panel that it is a child of.
View CardHeader(std::string_view text = {}, Tone tone = Tone::Info);

// A column, or a row, that scrolls; it is the part "Content". A Scroll takes all the room there is, and in a dialog as
// much as its content needs, up to a limit.
View Scrolling(UiScroll::Direction direction, const View& content);
View Scroll(const ViewOrList auto&... children) {
    return Scrolling(UiScroll::Direction::Vertical, Column({.padding = {4, 8}}, children...));
}
View ScrollRow(const ViewOrList auto&... children) {
    return Scrolling(UiScroll::Direction::Horizontal, Row({.padding = 8}, children...));
}

// A recycling list of copies of `cell`; bind its UiList, listen to m_OnFill and call SetCount.
View List(const UiList::Cells& cells, const View& cell, UiScroll::Direction direction = UiScroll::Direction::Vertical);

// A place for things of the world, such as a rig or particles, inside a screen. They go under its part "Stage", whose
// origin lies `floor` above the bottom edge and which is scaled to `zoom` canvas units for each world unit.
View Showcase(Vec2 size, float zoom = 100, float floor = 0);

}  // namespace kit
