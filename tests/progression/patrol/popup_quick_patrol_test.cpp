/*
 * Opens the quick patrol popup once for each language and bonus, and reads the line that promises
 * more from an advert. The segment's action and the patrol config are put in place before Show.
 * The popup is a single shared instance, so each case closes it before the next one opens it.
 */
#include "progression/patrol/popup_quick_patrol.h"
#include "analytics/segments/user_segment_manager.h"
#include "engine/ui/ui_label.h"
#include "platform/translations.h"
#include "progression/patrol/patrol_utils.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class PopupQuickPatrolTest : public WithUi<ShippedDataTest> {
protected:
    PopupQuickPatrolTest() { CreatePlayer(); }
    // Done in the destructor so that English comes back even when an ASSERT leaves the test early.
    ~PopupQuickPatrolTest() override { Services::Get<Translations>().SetLanguage("en"); }
};

// A player whose segment earns more from an advert's patrol reads that bonus in the language shown, whole in its
// line; without a bonus the line hides.
TEST_F(PopupQuickPatrolTest, TheAdvertBonusReadsInTheLanguageShownAndHidesWithoutABonus) {
    struct Case {
        const char* language;
        float bonus;
        const char* text;  // hidden when empty
    };
    const Case cases[] = {
        {"en", 0.3f, "(+30% Gold/EXP)"},
        {"pt", 0.3f, "(+30% Ouro/EXP)"},
        {"pt", 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.language) + " " + std::to_string(each.bonus));
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(each.language));
        // Replaces the whole action, so nothing but the patrol bonus carries a value from the
        // case.
        UserSegmentManager::getInstance().m_UserSegmentMonetizeAction =
            MyUserSegmentMonetizeAction{.m_ResourceBonus_Patrol = each.bonus};
        PopupQuickPatrol& popup = PopupQuickPatrol::getInstance();
        popup.m_PatrolData = PatrolUtils::GetPatrolConfig();
        popup.Show();
        RunSeconds(1);
        UiLabel& label = *popup.m_TxtAdBonus;
        // An empty text has the terminating zero as its first character, so this expects a hidden
        // line exactly when the case names no text.
        EXPECT_EQ(label.GetNode().IsActive(), *each.text != 0);
        if (*each.text) {
            EXPECT_EQ(label.Text(), each.text);
            // A shortened line could also fit, so both are asked: the text must fit whole.
            EXPECT_TRUE(label.Lines().Fits() && !label.Lines().Shortened()) << label.Text();
        }
        popup.ClickClose();
        RunSeconds(1);
    }
}

}  // namespace
