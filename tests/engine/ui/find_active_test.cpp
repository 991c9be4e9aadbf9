#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

// Ui::FindActive answers a name that nothing on screen bears from the names alone: what it finds stays what the
// whole walk of the screen finds, for a name, a path, a name that holds a slash, a hidden node and one gone.
class UiFindActiveTest : public UiTest {
protected:
    static size_t Found(std::string_view name) { return Ui::FindActive(name).size(); }
    static size_t ShownFound(std::string_view name) { return Ui::Shown().FindActive(name).size(); }

    Node& m_Root = Node::Create("Screen");
};

TEST_F(UiFindActiveTest, FindsWhatTheWholeScreenShows) {
    Node& popup = Node::Create("Popup");
    Dialog(popup, {}, Paragraph("Hello"), Button("Ok", "Ok"), Button("Hidden", "Hidden"));
    Hud(m_Root, Button("Start", "Start"), Button("Slashed", "Slashed"));
    Shown("Popup/Hidden").SetActive(false);
    Shown("Slashed").SetName("Menu/Slashed");
    RunFrames();

    const struct {
        std::string_view name;
        size_t found;
    } cases[] = {
        {"Start", 1},        {"Popup/Ok", 1}, {"Popup/Paragraph", 1}, {"Screen/Ok", 0},     {"Ok", 1},
        {"Popup/Hidden", 0}, {"Hidden", 0},   {"Menu/Slashed", 1},    {"Nowhere/Start", 0}, {"Nothing", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Found(c.name), c.found) << c.name;
        EXPECT_EQ(Found(c.name), ShownFound(c.name)) << c.name;
    }

    popup.DestroyNow();
    RunFrames();
    EXPECT_EQ(Found("Popup/Ok"), 0u);
    EXPECT_EQ(Found("Start"), 1u);
}

}  // namespace
