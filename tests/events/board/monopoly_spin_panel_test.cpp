/*
 * Checks what the board game's popup shows, with the real popup open over a prepared ring: icons
 * and names on the slots, and the animation of the throw button. The fixture fills the table,
 * opens the event's window and shows the popup, in that order, and the tests then reach the panel
 * through the popup's single instance. Player data is changed directly, so the panel has to be
 * told to update before it is tapped.
 */
#include "events/board/monopoly_spin_panel.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "events/board/monopoly_slot.h"
#include "events/board/popup_monopoly.h"
#include "events/mini/with_mini_event.h"
#include "foundation/events/game_event.h"
#include "platform/translations.h"
#include "rewards/icons/item_reward.h"
#include "support/free_rewards_test.h"

namespace {

// The board game's popup over a ring of gold slots, with a start at 0, a lucky slot at 3, a special at 5 and the
// jackpot at 10; slot 1 pays two amounts of gold.
class MonopolySpinPanelTest : public WithMiniEvent<MiniEventType::Monopoly, FreeRewardsTest<>> {
protected:
    MonopolySpinPanelTest() {
        // Each value is the tail of a JSON row, spliced in right after "slot_type":, so it starts
        // with the quoted kind and brings its own rewards.
        const std::map<int, std::string> kinds{
            {0, R"("Start","rewards":[])"},
            {1, R"("Reward","rewards":[{"item_type":"gold","amount":800},{"item_type":"gold","amount":200}])"},
            {3, R"("Lucky","rewards":[{"item_type":"gold","amount":3000}])"},
            {5, R"("Special","rewards":[])"},
            {10, R"("Jackpot","rewards":[{"item_type":"ruby","amount":200}])"}};
        std::string rows = "[";
        for (int slot = 0; slot < MonopolyBoard::MONOPOLY_SLOT_COUNT; ++slot) {
            const auto kind = kinds.find(slot);
            // Slot 2 has no entry and becomes a "Reward" row paying 102 gold.
            rows += fmt::format(R"({}{{"slot_number":{},"slot_type":{}}})", slot ? "," : "", slot,
                                kind != kinds.end() ? kind->second
                                                    : fmt::format(R"("Reward","rewards":[{{"item_type":"gold",)"
                                                                  R"("amount":{}}}])",
                                                                  100 + slot));
        }
        AddRows<DBMiniEventMonopolySpin>(rows + "]");
        OpenWindow();
        PopupMonopoly::getInstance().Show();
        RunFrames(5);
    }

    static MonopolySpinPanel& Panel() { return *PopupMonopoly::getInstance().monopolySpinPanel; }
    static MonopolyData& Data() { return *DBHelper::Progress().mini_event_monopoly_data; }
};

TEST_F(MonopolySpinPanelTest, OnlyRewardSlotsShowAnIconAndItIsTheirRowsFirstEntry) {
    struct Case {
        int slot;
        bool icon;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{5, false}, Case{10, false}}) {
        const MonopolySlot& slot = *Panel()._monopolySlots[c.slot];
        // Asks for the icon's own switch, so a hidden parent cannot make the answer false.
        EXPECT_EQ(slot.itemReward->GetNode().IsActiveSelf(), c.icon) << "slot " << c.slot;
    }
    const ItemReward& two = *Panel()._monopolySlots[1]->itemReward;
    EXPECT_EQ(two.data.type, RewardType::gold);
    // The slot grants 800 + 200 = 1000, but the icon has room for one entry and shows 800.
    EXPECT_EQ(two.data.count, 800) << "the first entry, not the sum the slot grants";
}

TEST_F(MonopolySpinPanelTest, SlotNamesFollowALanguageChosenAfterTheBoardWasLaidOut) {
    const auto name = [](int slot) { return Panel()._monopolySlots[slot]->txtSlotName->Text(); };
    EXPECT_EQ(name(3), "Lucky");
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    // The names were written when the board was laid out; this message makes the slots write them
    // again in the new language.
    MessageBus::Post(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
    RunFrames(1);
    EXPECT_EQ(name(0), "Início");
    EXPECT_EQ(name(3), "Sorte");
    EXPECT_EQ(name(5), "Especial");
    EXPECT_EQ(name(1), "") << "a reward slot has no name";
    // Puts English back, so that nothing run later reads Portuguese names.
    Services::Get<Translations>().SetLanguage("en");
}

TEST_F(MonopolySpinPanelTest, TheThrowButtonPlaysItsClickOnlyForAThrowItStartsThenIdlesAgain) {
    Rig& button = *Panel().btnRollAnim;
    EXPECT_TRUE(button.IsCurrent(0, "idle"));
    Data().mini_event_monopoly_token = 1;
    Data().mini_event_monopoly_elective_dice = 1;
    // Makes the panel take in the token and the die set just above.
    Panel().UpdateUI();

    Tap("BtnRoll");
    EXPECT_TRUE(button.IsCurrent(0, "click"));
    // A little longer than the click itself, so the button has had time to fall back to its
    // looping idle.
    RunSeconds(button.DurationOf("click") + 0.1f);
    EXPECT_TRUE(button.IsCurrent(0, "idle"));
    EXPECT_TRUE(button.Current(0)->Loops());
    // Ends the piece's move and closes the reward shown for it, so the next throw does not meet
    // one still playing.
    Panel().SkipMovement();
    CloseReveal();

    Panel().OnClickChooseElectiveDice(2);
    RunFrames(2);
    EXPECT_TRUE(button.IsCurrent(0, "idle")) << "an elective die is thrown from its chooser";
}

}  // namespace
