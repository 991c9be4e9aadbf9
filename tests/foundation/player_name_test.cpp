/*
 * Holds the cleaning of typed player names to a table of inputs and results, then checks which
 * names are translated when shown. Each row is cleaned twice, since a cleaned name must pass
 * through the same rules unchanged. The second part needs the engine's translations and so has a
 * fixture, while the table runs without one.
 */
#include <gtest/gtest.h>

#include "foundation/text/player_name.h"

#include "engine/core/services.h"
#include "platform/translations.h"
#include "support/engine_test.h"

namespace {

TEST(PlayerNameTest, KeepsWhatLabelsShowAndCutsOnWholeCharacters) {
    // Names end at sixteen characters as a reader counts them. After fifteen letters one more
    // fits, so a flag or a joined emoji must be kept whole and whatever follows it is cut.
    const std::string fifteen(15, 'a');
    // Three emoji held by two joiners: five code points in 18 bytes, but one character towards the
    // limit.
    const std::string family = "👨‍👩‍👧";
    const struct {
        const char* what;
        std::string typed;
        std::string name;
    } cases[] = {
        {"plain", "Aster", "Aster"},
        {"accents and scripts", "Zoë Ğül 李", "Zoë Ğül 李"},
        {"spaces", "  Ro \t  wan\n ", "Ro wan"},
        {"controls",
         "Ro\x01w\x7f"
         "an\u0085",
         "Rowan"},
        {"bidi overrides and isolates", "\u202enaw\u202coR\u2066x\u2069\u200f", "nawoRx"},
        {"zero-width characters", "a\u200bb\u200cc\u2060d\ufeffe\u00ad", "abcde"},
        {"a joiner between letters", "a\u200db", "ab"},
        {"colour markup", "<color=red>Red</color> <b>bold</b>", "Red bold"},
        {"markup that hiding made", "<co\u200blor=#f00>x</color>", "x"},
        {"markup that removing made", "<co<b>lor=red>x", "x"},
        {"what only looks like markup", "<3 a<b", "<3 a<b"},
        {"bytes that are not UTF-8", "\xff\xc0\xafok\xed\xa0\x80", "ok"},
        {"nothing left", "\u200b <b></b> \u202e", ""},
        {"too long", std::string(17, 'a'), std::string(16, 'a')},
        {"a joined emoji that fits", fifteen + family, fifteen + family},
        {"a joined emoji past the end", std::string(16, 'a') + family, std::string(16, 'a')},
        {"a skin tone", fifteen + "👍🏽👍", fifteen + "👍🏽"},
        {"flags", fifteen + "🇫🇷🇩🇪", fifteen + "🇫🇷"},
        {"a rainbow flag", fifteen + "🏳️‍🌈x", fifteen + "🏳️‍🌈"},
        {"a subdivision flag", "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {"tags alone", "a\U000E0067b", "ab"},
        {"combining accents", std::string(8, 'x') + "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
         std::string(8, 'x') + "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"a cut that leaves a space at the end", fifteen + " b", fifteen},
    };
    // The rename asks the backend for the name as the rules leave it, and the backend holds it to them again.
    for (const auto& [what, typed, name] : cases) {
        EXPECT_EQ(PlayerName::Clean(typed), name) << what;
        // Fails if one rule leaves work for another. Fifteen letters, a space and a b are cut
        // after the space, and that space has to go in the same pass.
        EXPECT_EQ(PlayerName::Clean(name), name) << what << ", cleaned again";
    }
}

class PlayerNameShown : public EngineTest {};

// The default name is the game's word, not the player's, so it follows the language; a name of the player's never does.
TEST_F(PlayerNameShown, OnlyTheDefaultNameFollowsTheLanguage) {
    EXPECT_EQ(PlayerName::Shown(PlayerName::kDefaultName), "Guest");
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    EXPECT_EQ(PlayerName::Shown(PlayerName::kDefaultName), "Convidado");
    EXPECT_EQ(PlayerName::Shown("Aster"), "Aster");
    // The match is exact: in lower case the word is a player's own name and stays as typed.
    EXPECT_EQ(PlayerName::Shown("guest"), "guest");
}

}  // namespace
