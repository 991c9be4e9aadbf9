#include "foundation/popups/language_choice.h"

namespace LanguageChoice {
namespace {

// Set once, before main, by home.
constinit void (*gOpen)() = nullptr;

}  // namespace

void SetOpener(void (*open)()) {
    gOpen = open;
}

void Open() {
    gOpen();
}

}  // namespace LanguageChoice
