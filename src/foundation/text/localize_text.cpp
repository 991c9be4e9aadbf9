/*
 * Keeps a label in the language shown: enabling it subscribes to the language change and
 * translates at once, so a change missed while disabled is caught up.
 */
#include "foundation/text/localize_text.h"

#include "engine/render/text_renderer.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace {

const std::string& TextOf(const UiLabel& label) {
    return label.Text();
}

const std::string& TextOf(const TextRenderer& text) {
    return text.GetText();
}

}  // namespace

template <class Label>
void LocalizeLabel<Label>::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &LocalizeLabel::OnLocalizeChange);
    UpdateText();
}

template <class Label>
void LocalizeLabel<Label>::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

template <class Label>
void LocalizeLabel<Label>::UpdateText() {
    Label& label = GetNode().template Require<Label>();
    // The label's current text is the default, and it too is put in capitals when m_IsCap is set.
    const std::string text = LanguageUtils::GetLocalizeString(m_NameCode, TextOf(label), m_Category);
    label.SetText(m_IsCap ? StringCase::ToCapitals(text) : text);
}

// The method bodies are in this file, so another label type needs its own instantiation here and a
// TextOf overload.
template class LocalizeLabel<UiLabel>;
template class LocalizeLabel<TextRenderer>;
