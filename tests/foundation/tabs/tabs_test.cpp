/*
 * Checks the two tab bars, the level lock and the button that sends a command. TabHolder switches
 * pages by matching the id of a tab to that of a page, while ButtonTabHolder only reports the
 * chosen id to its owner and can leave the move to it. The views are built with the kit, which
 * fills each holder's lists through Into, and a frame has to run before the holders act on their
 * starting values.
 */
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/tabs/action_button.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/tabs/lock_button.h"
#include "foundation/tabs/tab_holder.h"
#include "foundation/tabs/tab_views.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

using TabsTest = WithUi<DataTest>;

// Builds tabs with ids 0, 1 and 2 and collects them in the holder's own list, which lets the
// holder light or hide them later.
View Tabs(std::vector<Ref<ButtonTab>>& tabs) {
    return Row(ButtonTabView("TabA", "A", 0).Into(tabs), ButtonTabView("TabB", "B", 1).Into(tabs),
               ButtonTabView("TabC", "C", 2).Into(tabs));
}

TEST_F(TabsTest, APageHolderStartsOnTheFirstTabAndTapsSwitchPages) {
    Ref<TabHolder> holder;
    Page(Node::Create("Screen"), Make<TabHolder>([](TabHolder& bar) {
                                     // Set to 2 on purpose: the page holder must start on the
                                     // first tab whatever was chosen here.
                                     bar.selectedTab = 2;
                                     return Column(Tabs(bar.listButtonTabs),
                                                   Stack(TabPage(0, Text("first").Named("PageA")).Into(bar.listTabs),
                                                         TabPage(2, Text("third").Named("PageC")).Into(bar.listTabs)));
                                 }).Into(holder));
    RunFrames();
    EXPECT_TRUE(IsShown("PageA"));
    EXPECT_FALSE(IsShown("PageC"));
    EXPECT_TRUE(IsShown("TabA/On"));

    Tap("TabC");
    EXPECT_TRUE(IsShown("PageC"));
    EXPECT_FALSE(IsShown("PageA"));
    EXPECT_TRUE(IsShown("TabC/On") && IsShown("TabA/Off"));

    Tap("TabB");  // A tab without a page shows none.
    EXPECT_FALSE(IsShown("PageA") || IsShown("PageC"));
    holder->DisableTab(1);
    EXPECT_FALSE(IsShown("TabB"));
    holder->EnableAllTab();
    EXPECT_TRUE(IsShown("TabB"));
}

TEST_F(TabsTest, AReportingBarTellsItsOwnerAndMovesOnlyIfAllowed) {
    std::vector<int> reported;
    Ref<ButtonTabHolder> holder;
    Node& screen = Node::Create("Screen");
    Page(screen, Make<ButtonTabHolder>([&](ButtonTabHolder& bar) {
                     bar.selectedTab = 1;
                     // A tap, and the start as well, then only reports the id. The owner has to
                     // call SetTab for a tab to light up.
                     bar.changeTabOnClick = false;
                     bar.OnTabSelected = Bind(&screen, [&](int id) { reported.push_back(id); });
                     return Tabs(bar.listButtonTabs);
                 }).Into(holder));
    RunFrames();
    EXPECT_THAT(reported, testing::ElementsAre(1));
    EXPECT_TRUE(IsShown("TabA/Off") && IsShown("TabB/Off")) << "not moved even at the start";

    Tap("TabC");
    EXPECT_THAT(reported, testing::ElementsAre(1, 2));
    // The tap reported 2, but the stored choice stays at 1 because the owner has not agreed to the
    // move.
    EXPECT_EQ(holder->selectedTab, 1);
    EXPECT_TRUE(IsShown("TabC/Off"));

    holder->SetTab(2);
    EXPECT_TRUE(IsShown("TabC/On") && IsShown("TabB/Off"));
    // The argument is the id that stays; the others disappear, including tab 2, which is the
    // selected one.
    holder->HideOtherTab(0);
    EXPECT_TRUE(IsShown("TabA"));
    EXPECT_FALSE(IsShown("TabB") || IsShown("TabC"));
}

TEST_F(TabsTest, ALevelLockLooksOnceAndAnEmptyCommandSendsNothing) {
    const Shared<DBGameData> save = CreatePlayer();
    save->level = 4;
    std::vector<std::string> sent;
    Node& screen = Node::Create("Screen");
    Ref<ActionButton> language;
    // The lock shows while the save's level is below the one asked for: at level 4, the button for
    // 5 is locked and the one for 4 is open.
    Page(screen, WithLevelLock(Button("BtnAtFive", "Five"), 5), WithLevelLock(Button("BtnAtFour", "Four"), 4),
         ActionButtonView("BtnLang", "English", "")
             .Into(language)
             .On(&ActionButton::buttonAction, screen, [&](const std::string& code) { sent.push_back(code); }));
    RunFrames();
    EXPECT_TRUE(IsShown("BtnAtFive/Lock"));
    EXPECT_FALSE(IsShown("BtnAtFour/Lock"));
    // The level is compared once, when the lock starts, so reaching 5 now does not open a button
    // that is already on screen.
    save->level = 5;
    RunFrames();
    EXPECT_TRUE(IsShown("BtnAtFive/Lock"));

    Tap("BtnLang");
    EXPECT_THAT(sent, testing::IsEmpty());
    // Replaces the command and the label together, so the same button now sends "pt" and shows the
    // new name.
    language->SetAction("pt", "Português");
    Tap("BtnLang");
    EXPECT_THAT(sent, testing::ElementsAre("pt"));
    EXPECT_EQ(TextOf("BtnLang"), "Português");
}

}  // namespace
