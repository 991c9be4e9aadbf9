#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "platform/notices.h"
#include "platform/translations.h"

namespace {

// A notice is read in the language shown when it is taken, not when it was added; a term that language lacks, or
// whose braces do not fit the values, reads as the English given.
TEST(Notices, AreReadInTheLanguageShownWhenTaken) {
    Translations& translations = Services::Get<Translations>();
    ASSERT_TRUE(translations.SetLanguage("en"));
    Notices notices;
    notices.Add("Default/save_kept", "Kept as {}.", {"save.kept-1.db"});
    notices.Add("Default/no_such_term", "Nothing of {} is lost.", {"it"});
    notices.Add("Already in words");
    notices.Add("Default/server_not_started", "{} Until then.", {{"Default/server_cannot_start", "It cannot."}});
    ASSERT_TRUE(translations.SetLanguage("pt"));
    EXPECT_EQ(notices.Take(), (std::vector<std::string>{
                                  "Seu save até agora está guardado como save.kept-1.db na pasta de dados do jogo.",
                                  "Nothing of it is lost.", "Already in words",
                                  "O servidor local não consegue iniciar. Até lá, o jogo roda sem o seu servidor."}));
    EXPECT_TRUE(notices.IsEmpty());

    notices.Add("Default/save_kept", "Kept as {}.", {});
    EXPECT_EQ(notices.Take(), std::vector<std::string>{"Kept as {}."});
    ASSERT_TRUE(translations.SetLanguage("en"));
}

}  // namespace
