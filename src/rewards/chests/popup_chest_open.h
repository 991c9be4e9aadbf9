#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "rewards/reveal/chest_result_data.h"
#include "rewards/reveal/open_next_action.h"

class ChestAnimation;
class ItemReward;
class UiCanvas;
class UiLabel;

// The simple reveal: the chest opens, then the whole reward appears at once, with buttons to go on (to the chest, to
// change the item, to open another). There is one at a time, made for each reveal and destroyed when it closes.
class PopupChestOpen : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Chest/PopupChestOpen";

    // Makes a new one, in place of any other.
    static PopupChestOpen& Create();

    // Completes once, after the popup has gone, with how the player left it.
    static Task<OpenNextAction> ShowAnimRevealAsync(std::string title, Shared<ChestResultData> data, int sortOrder);
    void ShowAnimReveal(std::string_view title, const Shared<ChestResultData>& data, Action<OpenNextAction> callback,
                        int sortOrder);
    // The title is the capitalised text of `titleCode`, or none for an empty code.
    void ShowWithChestAnim(std::string_view chestType, std::string_view titleCode, const Shared<ChestResultData>& data,
                           Action<OpenNextAction> callback, int sortOrder);
    void Hide();

    void ClickClose();
    void OpenAgainClick();
    void GoToChestClick();
    void ClickChange();
    void ClickItem(ItemReward& icon);

    void OnCreate() override;

    Ref<UiCanvas> m_Canvas;
    Ref<Node> listItems;
    Ref<UiLabel> txtTitle;
    Ref<Node> btnAgain, btnHolder, btnGotoChest, btnChange, layoutTitle;
    Ref<UiLabel> txtRewards;
    Ref<ChestAnimation> chestAnimation;
    Action<OpenNextAction> actionNext;
    Action<std::string> ActionOpenAgain;

private:
    void Fill(std::string_view titleCode, const Shared<ChestResultData>& data, Action<OpenNextAction> callback,
              int sortOrder);
    void ShowAfterChest();
    void Finish(OpenNextAction action);

    std::string m_ChestType;
};
