#pragma once

// What random input reads for a missing text: a text that shows the bare name of a term (`shop_title`), a placeholder
// left unfilled (`{0}`, `{value}`, `{}`) or the marker that a spreadsheet leaves in a cell it failed to translate.
// What the player typed and the codes drawn at random are no text of a language.

// Fails, naming each text that shows so and where, when one does.
void ExpectNoMissingText();
