// The back key presses the close button of every popup that has one, as the README promises the player: each template
// of the game with a close button, built as it ships, gives that button to the back key.

#include "engine/scene/template.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/close_button_stack.h"
#include "foundation/popups/back_button.h"
#include "support/data_test.h"

namespace {

using CloseKeyTest = ShippedDataTest;

// Made by the kit's close button, or named as one.
bool IsCloseButton(const Node& node) {
    return node.Get<UiButton>() && (node.Get<kit::StackedCloseButton>() || node.Name() == "BtnClose");
}

TEST_F(CloseKeyTest, EveryCloseButtonAnswersTheBackKey) {
    int popups = 0;
    for (const Template* popup : Templates::All()) {
        bool counted = false;
        popup->Prototype().ForEachInTree(Inactive::Include, [&](const Node& node) {
            if (!IsCloseButton(node)) return;
            popups += !std::exchange(counted, true);
            const Ref<Utils::BackButton> key = node.Get<Utils::BackButton>();
            EXPECT_TRUE(key && key->IsEnabled()) << popup->Path() << ": " << node.Name();
        });
    }
    EXPECT_GT(popups, 80) << "the popups of the whole game";
}

}  // namespace
