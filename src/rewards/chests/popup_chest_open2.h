#pragma once

#include <deque>
#include <optional>

#include "data/rewards/item_reward_data.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"
#include "rewards/reveal/chest_result_data.h"
#include "rewards/reveal/open_next_action.h"

class ChestAnimation;
class ItemReward;
class Rig;
class UiCanvas;
class UiLabel;

// The full-screen reveal of a reward that has been granted: a chest bursts open, then the items come out one by one,
// each with a burst in its rarity's colour, or all at once; OK closes it. One instance serves every reveal, and its
// icons are reused. It grants nothing.
class PopupChestOpen2 : public SingletonPopup<PopupChestOpen2> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Chest/PopupChestOpen2";

    static PopupChestOpen2& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupChestOpen2"); }

    // Opens a reveal and completes once, with None, after the popup has closed: an awaiter that opens the next reveal
    // at once finds the popup ready for it.
    static Task<OpenNextAction> ShowAnimRevealAsync(std::string title, Shared<ChestResultData> data, bool showAllItem,
                                                    int sortOrder, std::string animChest, bool forceCheckFeatures);
    // An empty `animChest` skips the chest.
    void ShowAnimReveal(std::string_view title, const Shared<ChestResultData>& data, bool showAllItem,
                        Action<OpenNextAction> actionNext, int sortOrder, std::string_view animChest,
                        bool forceCheckFeatures);

    void ClickNext();
    void ClickSkipAll();
    void ClickOk();
    void ClickItem(ItemReward& icon);

    Ref<ChestAnimation> chestAnimation;
    Ref<Node> listItems;
    Ref<UiCanvas> m_Canvas;
    Ref<Node> btnOk, btnSkipAll, btnNext;
    Ref<UiLabel> txtNext, txtInfo, txtRarity;
    Ref<Rig> animChestOpenEffect;
    std::vector<Ref<ItemReward>> m_ListItemReward;
    Action<OpenNextAction> actionNext;
    std::vector<ItemRewardData> listItemRewardData;
    std::deque<ItemRewardData> _queueRewardData;
    int _queueRewardCount = 0;
    bool isShowAll = false;
    bool okClicked = false;
    Shared<ChestResultData> _data;
    bool forceCheckFeatures = false;

private:
    void ShowItemAfterAnim();
    void PopOneItemAndShow();
    void ShowOneItem(const ItemRewardData& entry);
    void ShowAllItems();
    ItemReward& IconAt(size_t index);
    void DoClose();
    void FinishClose();
};

// A reward icon pops in: from nothing to a little too big and back, on the real clock.
void TweenItemIn(Node& icon, float delay);
