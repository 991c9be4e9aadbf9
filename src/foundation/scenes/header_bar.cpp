/*
 * Passes calls for the header on to the functions that home registers.
 */
#include "foundation/scenes/header_bar.h"

namespace HeaderBar {
namespace {

// Set once, before main, by home.
constinit Access gAccess;
// While this is null, Redraw does nothing.
constinit Redrawer gRedrawer = nullptr;

}  // namespace

void Register(const Access& access) {
    gAccess = access;
}

// Register must have run first; this calls the hook directly.
HeaderView& Get() {
    return gAccess.get();
}

HeaderView* Find() {
    return gAccess.find();
}

void ForceHide() {
    if (HeaderView* header = Find()) header->Hide();
}

void SetRedrawer(Redrawer redrawer) {
    gRedrawer = redrawer;
}

void Redraw() {
    if (gRedrawer) gRedrawer();
}

}  // namespace HeaderBar
