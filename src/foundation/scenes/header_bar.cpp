#include "foundation/scenes/header_bar.h"

namespace HeaderBar {
namespace {

// Set once, before main, by home.
constinit Redrawer gRedrawer = nullptr;

}  // namespace

void SetRedrawer(Redrawer redrawer) {
    gRedrawer = redrawer;
}

void Redraw() {
    if (gRedrawer) gRedrawer();
}

}  // namespace HeaderBar
