#include "events/season/widgets/button_season_event_controller.h"

#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"

using namespace kit;

void ButtonSeasonEventController::Decorate(Node& button) {
    ButtonSeasonEventController& self = button.GetOrAdd<ButtonSeasonEventController>();
    // The button's parts overlap a little, as a caption tucks under its picture; the name keeps clear of the caption.
    Column({.gap = 0, .padding = {0, 10, 0, 0}},
           Text("").FontSize(font::kLeast).Outlined().Wrapped().Named("LbEventName").Into(self.m_LbEventName))
        .Build(button);
    self.UpdateUI();
}

void ButtonSeasonEventController::UpdateUI() {
    if (!m_LbEventName) return;
    // Built afresh: the button shows before the hub has read the season.
    const Shared<SeasonEventConfigModel> config = DBHelper::GetSeasonEventInfo();
    if (!config) return m_LbEventName->SetText("");
    m_LbEventName->SetText(LanguageUtils::GetLocalizeString("season_event_name_" + config->_EventName,
                                                            config->_EventName, LanguageCategory::SeasonEvent));
}

void ButtonSeasonEventController::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &ButtonSeasonEventController::UpdateUI);
    UpdateUI();
}

void ButtonSeasonEventController::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}
