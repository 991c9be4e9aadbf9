#pragma once

// The choice of the game's language, which home's settings draw and the run's settings open too. Home registers how it
// opens before main.
namespace LanguageChoice {

void SetOpener(void (*open)());
void Open();

}  // namespace LanguageChoice
