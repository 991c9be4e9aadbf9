/*
 * Plays a chest animation, then pops in the whole reward together with the buttons. ShowAnimReveal
 * and ShowWithChestAnim both go through Fill, which lays out the icons while the chest still
 * covers the moment, and ShowAfterChest brings them in on the animation's event. The buttons lead
 * to Finish, which removes the popup and hands the player's answer to actionNext. InstanceOf holds
 * the current popup, so that Create can replace it.
 */
#include "rewards/chests/popup_chest_open.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/popup_chest_open2.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/shown.h"

PopupChestOpen& PopupChestOpen::Create() {
    if (const Ref<PopupChestOpen>& other = InstanceOf<PopupChestOpen>()) other->GetNode().DestroyNow();
    return Prefab<PopupChestOpen>::Load(kTemplate).Instantiate();
}

void PopupChestOpen::OnCreate() {
    InstanceOf<PopupChestOpen>() = *this;
}

// Title and data come by value because the coroutine keeps its own copies while it waits. The
// callback holds a copy of `done`, and the answer given to it in Finish is what resumes the await.
Task<OpenNextAction> PopupChestOpen::ShowAnimRevealAsync(std::string title, Shared<ChestResultData> data,
                                                         int sortOrder) {
    const Completion<OpenNextAction> done;
    Create().ShowAnimReveal(title, data, [done](OpenNextAction action) { done.Complete(action); }, sortOrder);
    co_return co_await done.GetTask();
}

void PopupChestOpen::ShowAnimReveal(std::string_view title, const Shared<ChestResultData>& data,
                                    Action<OpenNextAction> callback, int sortOrder) {
    ShowWithChestAnim("ChestSilver", title, data, std::move(callback), sortOrder);
    // ShowWithChestAnim has just hidden this caption, so it can only be switched on after that
    // call.
    if (txtRewards) txtRewards->GetNode().SetActive(true);
    SoundConfig::getInstance().PlaySoundOpenShopChest();
}

void PopupChestOpen::ShowWithChestAnim(std::string_view chestType, std::string_view titleCode,
                                       const Shared<ChestResultData>& data, Action<OpenNextAction> callback,
                                       int sortOrder) {
    m_ChestType = chestType;
    // Hidden again for each reveal, as Fill does with btnAgain; showing either one before this
    // call has no effect.
    SetShown(btnGotoChest, false);
    Fill(titleCode, data, std::move(callback), sortOrder);
    chestAnimation->GetNode().SetActive(true);
    SetShown(listItems, false);
    SetShown(btnHolder, false);
    SetShown(layoutTitle, false);
    if (txtRewards) txtRewards->GetNode().SetActive(false);
    // Set before the animation starts, so that an event raised early still finds its handler.
    chestAnimation->OnAnimEvent = Bind(this, &PopupChestOpen::ShowAfterChest);
    chestAnimation->ShowOpenAnim(std::string(chestType));
    if (m_Canvas) m_Canvas->SetSortingOrder(sortOrder);
    SetShown(btnChange, data && data->showBtnChange);
}

void PopupChestOpen::Fill(std::string_view titleCode, const Shared<ChestResultData>& data,
                          Action<OpenNextAction> callback, int sortOrder) {
    actionNext = std::move(callback);
    if (txtTitle) {
        txtTitle->SetText(titleCode.empty() ? ""
                                            : StringCase::ToCapitals(LanguageUtils::GetLocalizeString(
                                                  titleCode, "OPEN", LanguageCategory::Default)));
    }
    GetNode().SetActive(true);
    SetShown(btnAgain, false);
    if (m_Canvas) m_Canvas->SetSortingOrder(sortOrder);
    // With null data the list isn't filled, but the chest still opens and the buttons still come.
    if (data) OfferMgr::ShowChestResult(*listItems, *data, Bind(this, &PopupChestOpen::ClickItem));
}

// Items follow each other by 0.05 s. Plain icons have their own count, while the two kinds of slot
// share one: after two basic slots at 0 and 0.05 s, the first alchemy slot starts at 0.1 s.
void PopupChestOpen::ShowAfterChest() {
    SetShown(listItems, true);
    SetShown(layoutTitle, true);
    int icons = 0, slots = 0;
    for (const Ref<ItemReward>& icon : GetNode().GetAllInChildren<ItemReward>()) {
        TweenItemIn(icon->GetNode(), 0.05f * static_cast<float>(icons++));
    }
    for (const Ref<BasicSlotItem>& slot : GetNode().GetAllInChildren<BasicSlotItem>()) {
        TweenItemIn(slot->GetNode(), 0.05f * static_cast<float>(slots++));
    }
    for (const Ref<AlchemySlotItem>& slot : GetNode().GetAllInChildren<AlchemySlotItem>()) {
        TweenItemIn(slot->GetNode(), 0.05f * static_cast<float>(slots++));
    }
    SetShown(btnHolder, true);
}

// Only switches the node off. Unlike Finish, it leaves actionNext uncalled and the popup
// registered.
void PopupChestOpen::Hide() {
    GetNode().SetActive(false);
}

// If the count effect starts, the popup stays 0.25 s longer before it finishes; otherwise it
// finishes at once.
void PopupChestOpen::ClickClose() {
    if (CountFXManager::ShowFXCountRewards(GetNode())) {
        CallFuncDelay::CallFunc(0.25f, true, Bind(this, [this] { Finish(OpenNextAction::None); }));
    } else {
        Finish(OpenNextAction::None);
    }
}

void PopupChestOpen::OpenAgainClick() {
    // Both are copied before closing, because ClickClose can reach Finish at once and this popup's
    // members must not be needed after that.
    const Action<std::string> again = ActionOpenAgain;
    const std::string chestType = m_ChestType;
    ClickClose();
    if (again) again(chestType);
}

void PopupChestOpen::GoToChestClick() {
    Finish(OpenNextAction::GoToChest);
}

void PopupChestOpen::ClickChange() {
    Finish(OpenNextAction::ChangeItem);
}

void PopupChestOpen::ClickItem(ItemReward& icon) {
    const std::string info = icon.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}

void PopupChestOpen::Finish(OpenNextAction action) {
    // Gone first, so that whoever gets the answer can open the next reveal at once.
    GetNode().Destroy();
    // Cleared only if it still points here; a newer popup may have taken the place, and its entry
    // must stay.
    if (InstanceOf<PopupChestOpen>().Get() == this) InstanceOf<PopupChestOpen>() = {};
    // The member is emptied before the call, so a second Finish has no callback left and the
    // answer is given once.
    if (const Action<OpenNextAction> next = std::exchange(actionNext, {})) next(action);
}
