/*
 * Shared steps for the mini game popups, written as free functions that work on the parts handed
 * to them and keep no state of their own. Listen and StopListening must be paired on the same
 * popup, which the frame does from its enable and disable hooks. The bus message carries nothing
 * the popup reads: it just triggers a fresh look at the event's data.
 */
#include "events/mini/game_popup/mini_game_popup.h"

#include "data/mini_event/mini_event_utils.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_daily_quest_book.h"
#include "events/shared/event_daily_quest_panel.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/tabs/tab_button.h"
#include "foundation/util/scene_utils.h"

namespace MiniGamePopupSteps {

void Listen(Component& popup, Action<> onUpdate) {
    MessageBus::AddReceiver(popup, GameEvent::EVENT_UPDATE_MINI_EVENT,
                            [onUpdate = std::move(onUpdate)](const Message&) { onUpdate(); });
}

void StopListening(Component& popup) {
    MessageBus::RemoveReceiver(&popup, GameEvent::EVENT_UPDATE_MINI_EVENT);
}

void SetMissions(EventDailyQuestPanel& missions, MiniEventType type, Action<> onChanged, Action<> onLeave) {
    missions.SetBook(std::make_unique<MiniEventDailyQuestBook>(type, std::move(onChanged), std::move(onLeave)));
}

// A non-null game page is switched and missions is ignored, so missions must be set whenever game
// is null. The missions page opens through its own Show, but closes by switching off its node.
void ShowTab(TabButton& button, bool shown, Node* game, EventDailyQuestPanel* missions) {
    button.SetActive(shown);
    kit::ShowTabSelected(button.GetNode(), shown);
    if (game) return game->SetActive(shown);
    if (shown) return missions->Show();
    missions->GetNode().SetActive(false);
}

// The dots are read by position, so tabDots needs at least two entries, the game's tab first.
void UpdateUI(MiniEventType type, UiLabel& timeRemain, const std::vector<Ref<Node>>& tabDots) {
    timeRemain.SetText(MiniEventUtils::GetTimeRemainInString(type));
    MyUtils::ShowNoticeOnObject(tabDots[0], MiniEventUtils::CanClainAnyRewardChest(type));
    MyUtils::ShowNoticeOnObject(tabDots[1], MiniEventUtils::CanClaimAnyQuest(type));
}

}  // namespace MiniGamePopupSteps
