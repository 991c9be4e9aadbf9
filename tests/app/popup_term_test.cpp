/*
 * Shows the terms popup with Portuguese chosen and checks that no English phrase is left in its
 * text or buttons.
 */
#include "app/login/popup_term.h"

#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class PopupTermTest : public WithUi<DataTest> {
protected:
    // Puts English back while the services still exist, as this runs before the base class is torn
    // down.
    ~PopupTermTest() override { Services::Get<Translations>().SetLanguage("en"); }
};

// The terms read in the language the player chose: every line and button of them.
TEST_F(PopupTermTest, TheTermsReadInPortuguese) {
    // Set before Show, so the popup opens in Portuguese.
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    PopupTerm::getInstance().Show();
    RunFrames(3);
    const std::string shown = TextOf("PopupTerm");
    for (const char* english : {"Before you play", "By tapping Agree", "Terms of service", "Privacy policy"})
        EXPECT_THAT(shown, Not(HasSubstr(english)));
    EXPECT_EQ(TextOf("PopupTerm/BtnAgree"), "Aceitar");
    EXPECT_EQ(TextOf("PopupTerm/BtnTOS"), "Termos de serviço");
}

}  // namespace
