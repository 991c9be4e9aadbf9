/*
 * Checks the panel of money counters: what its labels show, when they refresh, and which of its
 * parts are visible or can be pressed. The labels change on UpdateUI or on a posted UPDATE_MONEY,
 * not when the save is written to. The fixture builds the panel without a save, so a test that
 * needs one creates the player itself.
 */
#include "shop/widgets/money_panel.h"

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/util/game_utils.h"
#include "foundation/widgets/icon_stamina.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

class MoneyPanelTest : public WithUi<DataTest> {
protected:
    MoneyPanelTest() {
        // Into fills m_Panel while the page is built, and the frames run afterwards let the panel
        // start up before a test uses it.
        Page(Node::Create("Page"), Make<MoneyPanel>(&MoneyPanel::Describe).Into(m_Panel));
        RunFrames();
    }

    Ref<MoneyPanel> m_Panel;
};

TEST_F(MoneyPanelTest, FollowsEveryAnnouncedChangeOfMoneyInShortForm) {
    const Shared<DBGameData> save = CreatePlayer();
    save->gold = 1'500'000;
    save->ruby = 380;
    save->shop_token = 7;
    m_Panel->UpdateUI();
    // Short form cuts and does not round: 1,500,000 shows as 1M. Amounts below a thousand, such as
    // 380, are shown in full.
    EXPECT_EQ(m_Panel->m_LbGold->Text(), "1M");
    EXPECT_EQ(m_Panel->m_LbDiamond->Text(), "380");
    EXPECT_EQ(m_Panel->txtShopToken->Text(), "7");

    save->ruby = 125'000;
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    EXPECT_EQ(m_Panel->m_LbDiamond->Text(), "125K");

    // Hidden, it no longer listens.
    m_Panel->SetActive(false);
    save->ruby = 5;
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    // The save now says 5, so the old text proves that the hidden panel missed the message.
    EXPECT_EQ(m_Panel->m_LbDiamond->Text(), "125K");
}

TEST_F(MoneyPanelTest, WithoutASaveTheCountersKeepWhatTheyShowed) {
    m_Panel->m_LbGold->SetText("12");
    m_Panel->UpdateUI();
    EXPECT_EQ(m_Panel->m_LbGold->Text(), "12");
}

TEST_F(MoneyPanelTest, UnlimitedStaminaCannotBeToppedUp) {
    // SetStamina takes the save as an argument, so a local one will do and no player has to be
    // created.
    DBGameData save;
    save.stamina = MakeShared<DBStamina>(DBStamina{.type = DBStamina::kUnlimited});
    m_Panel->SetStamina(save);
    EXPECT_FALSE(m_Panel->btnAddStamina->IsInteractable());
    // The same panel is switched back to counted stamina, which must enable the button again and
    // not just leave it alone.
    save.stamina->type = DBStamina::kCounted;
    save.stamina->value = 25;
    m_Panel->SetStamina(save);
    EXPECT_TRUE(m_Panel->btnAddStamina->IsInteractable());
    EXPECT_EQ(m_Panel->iconStamina->txtValue->Text(), fmt::format("25/{}", GameUtils::GetMaxStamina()))
        << "counted against the cap";
}

TEST_F(MoneyPanelTest, EachCounterTakesTheStaminasPlaceOnItsOwn) {
    m_Panel->ShowShopToken(true);
    EXPECT_TRUE(m_Panel->shopTokenItem->IsActiveSelf());
    EXPECT_FALSE(m_Panel->staminaItem->IsActiveSelf());
    // Showing or hiding the skin button sets the stamina's visibility by itself, without regard to
    // the shop token, so both counters are visible after this call.
    m_Panel->ShowSkinButton(false);
    EXPECT_TRUE(m_Panel->shopTokenItem->IsActiveSelf());
    EXPECT_TRUE(m_Panel->staminaItem->IsActiveSelf());
    EXPECT_FALSE(m_Panel->skinButton->IsActiveSelf());
    EXPECT_EQ(m_Panel->iconRuby->GetSprite(), Sprite::Load(icons::kRuby));
    EXPECT_EQ(m_Panel->listBtnAdds.size(), 3u);
}

// The add buttons are drawn small inside their pills, yet a finger just beside one still presses it.
TEST_F(MoneyPanelTest, AnAddButtonTakesAFingerBeyondItsFace) {
    int presses = 0;
    m_Panel->btnAddStamina->m_OnClick.Add(&*m_Panel, [&presses] { ++presses; });
    const Rect face = Ui::ScreenRect(m_Panel->btnAddStamina->GetNode());
    // The face ends half its height from the centre. At 0.65 the finger is 0.15 of a height
    // outside and still counts; at 1.2 it is 0.7 outside and does not.
    TapAt(face.Center() + Vec2{0, face.Size().y * 0.65f});
    EXPECT_EQ(presses, 1);
    TapAt(face.Center() + Vec2{0, face.Size().y * 1.2f});
    EXPECT_EQ(presses, 1) << "but not a finger that is well away";
}

}  // namespace
