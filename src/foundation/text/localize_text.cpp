#include "foundation/text/localize_text.h"

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

void LocalizeText::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &LocalizeText::UpdateText);
    UpdateText();
}

void LocalizeText::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void LocalizeText::UpdateText() {
    UiLabel& label = GetNode().Require<UiLabel>();
    const std::string text = LanguageUtils::GetLocalizeString(m_NameCode, label.Text(), m_Category);
    label.SetText(m_IsCap ? StringCase::ToCapitals(text) : text);
}
