/*
 * Draws the level held of one blessing and passes a tap on to the current run scene. UpdateUI
 * reads the level afresh from the run's data, while the blessing's stat is looked up once and
 * kept.
 */
#include "run/hud/blessing_button.h"

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/locale_format.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

void BlessingButton::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, [this] { UpdateUI(); });
    UpdateUI();
}

void BlessingButton::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void BlessingButton::UpdateUI() {
    if (m_BlessingType == BlessingType::None) return;
    GameDataManager& run = GameDataManager::getInstance();
    if (!m_BlessingStat) m_BlessingStat = run.GetBlessingStat(m_BlessingType);
    if (!m_BlessingStat) return;
    const auto found = run.m_Blessings.find(m_BlessingType);
    // A blessing missing from the map counts as level 0. With three stats the label gets 0 of 3
    // and the advert mark shows; at 3 of 3 the mark goes.
    const int level = found == run.m_Blessings.end() ? 0 : found->second;
    const int levels = static_cast<int>(m_BlessingStat->stats.size());
    m_AdText->SetText(LocaleFormat::LevelOf(level, levels));
    m_AdImg->SetActive(level < levels);
}

void BlessingButton::OnClick() {
    InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    if (scene && m_BlessingType == BlessingType::Magnet) scene->OnClickMagnetBlessing();
}
