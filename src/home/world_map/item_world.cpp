/*
 * Fills a world's card in one of two modes, with texts or with the picture alone. The mode is
 * remembered because a change of language writes the texts again and must not bring back what the
 * second mode hid. The card listens for that change only while it is enabled, and catches up each
 * time it is enabled again.
 */
#include "home/world_map/item_world.h"

#include "data/catalogue/worlds/db_world_config.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/time_utils.h"
#include "home/world_map/world_texts.h"

// Needs a real world: the helpers below read it without a check. The mode is cleared here, so a
// card can go from picture to full card; the name and story, if hidden before, are not switched on
// again by this.
void ItemWorld::SetWorld(const Shared<DBWorldConfig>& world) {
    m_AnimOnly = false;
    m_World = world;
    PlaceArt();
    ShowTexts();
    ShowStatus();
}

void ItemWorld::SetWorldAnimOnly(const Shared<DBWorldConfig>& world) {
    m_AnimOnly = true;
    m_World = world;
    PlaceArt();
    for (const Ref<UiLabel>& label : {txtName, txtStatus, txtStory})
        if (label) label->GetNode().SetActive(false);
}

void ItemWorld::ShowStory(bool isShow) {
    if (txtStory) txtStory->GetNode().SetActive(isShow);
}

void ItemWorld::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE, &ItemWorld::OnLocalizeChange);
    // A change of language while the card was disabled did not reach it, so the texts are brought
    // up to date here.
    OnLocalizeChange();
}

void ItemWorld::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void ItemWorld::OnLocalizeChange() {
    // The card can be enabled before it has been given a world.
    if (!m_World) return;
    ShowTexts();
    // Setting the name and story does not make them visible, so they stay hidden; ShowStatus would
    // switch the status on, hence the early return.
    if (m_AnimOnly) {
        if (txtStatus) txtStatus->GetNode().SetActive(false);
        return;
    }
    ShowStatus();
}

void ItemWorld::PlaceArt() {
    if (!m_ArtHolder) return;
    // Runs before the lookup, so a world without a picture leaves the holder empty instead of
    // showing the last one.
    m_ArtHolder->DestroyChildren();
    const Prefab<> art = Prefab<>::Find(WorldTexts::ArtPath(*m_World));
    if (art) art.Instantiate({.parent = &*m_ArtHolder});
}

void ItemWorld::ShowTexts() {
    if (txtName) txtName->SetText(WorldTexts::Name(*m_World));
    if (txtStory) txtStory->SetText(WorldTexts::Story(*m_World));
}

// A type other than story or endless leaves the label as it was.
void ItemWorld::ShowStatus() {
    if (!txtStatus) return;
    if (m_World->type == "story") {
        txtStatus->GetNode().SetActive(true);
        if (UserData::IsWorldComplete(m_World->index)) {
            txtStatus->SetText(LanguageUtils::GetLocalizeString("cleared", "Cleared", LanguageCategory::ChapStory));
            txtStatus->SetColor(kit::palette::kGood);
        } else {
            txtStatus->SetText(
                LanguageUtils::GetLocalizeString("longest_survived", "Longest survived", LanguageCategory::ChapStory) +
                ": " + MyUtils::FormatTimeSecondsSimple(UserData::GetBestTimeCurrentWorld()));
            txtStatus->SetColor(Color::White());
        }
    } else if (m_World->type == "endless") {
        txtStatus->GetNode().SetActive(false);
    }
}
