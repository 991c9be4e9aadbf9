/*
 * Runs the event screen: it builds a card for each event and a tile for each hero, keeps one hero
 * selected, and acts on the cards' play and recharge buttons. OnStart loads the events first, then
 * the heroes, then checks the achievement of the event the scene was opened for. OfflineLogic
 * decides whether a start or a recharge is allowed, and the scene only reacts to its response. A
 * successful start sets up EventRun and moves on to the story scene; a successful recharge
 * rebuilds the cards.
 */
#include "home/event_scene/scene_event.h"

#include "backend/errors/error_mgr.h"
#include "backend/errors/internet_helper.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "engine/core/callback.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "events/event_mode/event_run.h"
#include "events/event_mode/item_event.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/toast.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/collections.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/topup/top_up_popups.h"
#include "rewards/slots/item_hero.h"
#include "rules/event_mode/event_utils.h"
#include "rules/heroes/hero_gear.h"
#include "rules/run_flow/run_flow.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

using namespace kit;

namespace {

constexpr float kToastSeconds = 1.5f;

void ShowToast(std::string_view term) {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeShort(term, LanguageCategory::Default), kToastSeconds);
}

}  // namespace

std::string SceneEvent::CurrentEventNameCode;

void SceneEvent::Open(std::string_view eventNameCode) {
    // Set before the scene loads, because CheckAchivement reads it from OnStart.
    CurrentEventNameCode = eventNameCode;
    SceneConfig::LoadScene(SceneConfig::SCENE_EVENT, true);
}

void SceneEvent::OnCreate() {
    _internetHelper = GetNode().Add<InternetHelper>();
    // The back key leaves too, also once a popup over the scene has taken the header's back arrow away.
    OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, &SceneEvent::OnClickBack));
}

void SceneEvent::OnStart() {
    MyScene::OnStart();
    UIHeader& header = UIHeader::getInstance();
    header.Show();
    header.ShowOnlyMoney();
    header.ShowTitle(HeaderTitleModel("event", Bind(this, &SceneEvent::OnClickBack)));
    // The cards have to exist before CheckAchivement runs, as it finds the event's card in
    // dictItemEvent.
    LoadEvents();
    LoadListHeroes(true, "");
    CheckAchivement();
    _internetHelper->Init(MyFirebase::GetRemoteConfigInt("event_require_internet", 1), {});
    _internetHelper->CheckInternet();
}

void SceneEvent::LoadEvents() {
    std::vector<Shared<DBEvent>> events = DBHelper::GetListEvents();
    // A stable sort, so events that compare as equal keep the order in which the catalogue gave
    // them.
    StableSort(events,
               [](const Shared<DBEvent>& a, const Shared<DBEvent>& b) { return EventUtils::CompareEvent(*a, *b) < 0; });
    // The map is emptied along with the holder, so it keeps no reference to a destroyed card.
    dictItemEvent.clear();
    eventHolder->DestroyChildren();
    for (const Shared<DBEvent>& event : events) {
        ItemEvent& item = prefab_ItemEvent.Instantiate({.parent = &*eventHolder});
        item.GetNode().SetName("ItemEvent_" + event->name_code);
        item.SetEvent(event);
        item.ClickPlayAction =
            Bind(this, [this](const DBEvent& row, EventDifficult difficulty) { StartEvent(row, difficulty); });
        item.ClickActionRecharge = Bind(this, [this](const DBEvent& row) { DoRecharge(row); });
        dictItemEvent[event->name_code] = item;
    }
}

// Tiles are reused by position: with 3 tiles and 5 heroes, the first three are refilled and two
// are made; with 3 tiles and 2 heroes, the third is hidden. firstTime throws the old tiles away
// and starts again. An empty selectedUid means the hero saved in the player's preferences.
void SceneEvent::LoadListHeroes(bool firstTime, std::string selectedUid) {
    if (selectedUid.empty()) selectedUid = GamePlayerPrefs::GetCurHeroID();
    if (firstTime) {
        m_ListItemHeroes.clear();
        m_GridHeroesList->DestroyChildren();
    }
    m_Heroes = DBHelper::GetAllPlayersHeroModels();
    Shared<HeroModel> remembered;
    int made = 0;
    // Runs to the longer of the two lists, so that tiles left over from a longer list are reached
    // and hidden.
    for (size_t i = 0; i < std::max(m_Heroes.size(), m_ListItemHeroes.size()); ++i) {
        if (i >= m_Heroes.size()) {
            m_ListItemHeroes[i]->GetNode().SetActive(false);
            continue;
        }
        const Shared<HeroModel> hero = m_Heroes[i];
        // The saved id can be empty as well, and an empty id must not match a hero that has none.
        if (hero->m_PlayerHeroUId == selectedUid && !selectedUid.empty()) remembered = hero;
        if (i < m_ListItemHeroes.size()) {
            // The tile gets a clone, so m_Heroes keeps its own objects for the selection.
            m_ListItemHeroes[i]->SetHeroData(hero->Clone());
            m_ListItemHeroes[i]->GetNode().SetActive(true);
            continue;
        }
        // Without the prefab no further tiles can be made, but those already refilled stay usable.
        if (!m_PrefabItemHero) break;
        ItemHero& tile = m_PrefabItemHero.Instantiate({.parent = &*m_GridHeroesList});
        tile.SetHeroData(hero->Clone());
        tile.m_OnClickHeroAva = Bind(this, [this](Shared<HeroModel> clicked) {
            if (clicked) OnClickHero(*clicked);
        });
        // Each tile appears a tenth of a second after the one before it.
        tile.SetDelayAnim(0.1f * static_cast<float>(made++));
        m_ListItemHeroes.push_back(tile);
    }

    // The choice falls back from the remembered hero to the current best one, then to the first in
    // the list. With no heroes at all, m_SelectedHero is left unchanged.
    Shared<HeroModel> chosen = remembered;
    if (!chosen) chosen = HeroUtils::FindCurrentBestHero().second;
    if (!chosen && !m_Heroes.empty()) chosen = m_Heroes.front();
    if (chosen) OnSelectHero(*chosen);
}

// Tile i shows m_Heroes[i], which is why one index serves both lists and the loop stops at the
// shorter. Heroes are matched by name code, not by object, since the tiles hold clones; the
// selection then points at the scene's own object.
void SceneEvent::OnSelectHero(const HeroModel& hero) {
    for (size_t i = 0; i < m_ListItemHeroes.size() && i < m_Heroes.size(); ++i) {
        const bool selected = m_Heroes[i]->m_NameCode == hero.m_NameCode;
        if (selected) m_SelectedHero = m_Heroes[i];
        m_ListItemHeroes[i]->SetSelected(selected);
    }
}

void SceneEvent::OnClickHero(const HeroModel& hero) {
    // A locked hero changes neither the selection nor the saved id.
    if (!hero.m_IsUnlock) return ShowToast("hero_lock");
    OnSelectHero(hero);
    // Only a tap is saved; a hero picked by LoadListHeroes as a fallback is not written to the
    // preferences.
    GamePlayerPrefs::SaveCurHeroID(hero.m_PlayerHeroUId);
}

void SceneEvent::CheckAchivement() {
    if (!CurrentEventNameCode.empty()) {
        if (const Shared<DBEvent> event = DBHelper::GetEventByNameCode(CurrentEventNameCode)) {
            // The event may be in the catalogue and still have no card here, so the lookup can
            // fail without harm.
            const auto row = dictItemEvent.find(event->name_code);
            if (row != dictItemEvent.end() && row->second) row->second->CheckAchivement();
        }
    }
    // The game data is persisted even when no event was named or found.
    DBHelper::PersitGameData();
}

void SceneEvent::StartEvent(const DBEvent& event, EventDifficult difficulty) {
    const BaseResponse response = OfflineLogic::StartEvent(event);
    if (response.success == 1) {
        // The run has to be set up with its event and difficulty before the story scene opens.
        EventRun::Setup(event, difficulty);
        return SceneStoryMode::Open();
    }
    if (response.error_code == ErrorCode::EVENT_NOT_ENOUGH_STAMINA) return PopupStamina::Show("", {});
    if (response.error_code == ErrorCode::EVENT_NO_ATTEMPT_LEFT) return ShowToast("no_attempt_left");
    // The event closed while its card was still on screen, so the list is loaded again. LoadEvents
    // destroys the present cards, including the one tapped, so it comes last.
    if (response.error_code == ErrorCode::EVENT_CLOSED) {
        ShowToast("event_closed");
        LoadEvents();
    }
}

void SceneEvent::DoRecharge(const DBEvent& event) {
    const BaseResponse response = OfflineLogic::RechargeEvent(event);
    if (response.success == 1) {
        // The cards are rebuilt to show the new attempts, and the message then tells listeners
        // that the money has changed. The event is not read after this, as its card is gone.
        LoadEvents();
        return MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    }
    if (response.error_code == ErrorCode::EVENT_NO_RECHARGE_LEFT) return ShowToast("no_recharge_left");
    ErrorMgr::ShowError(&response);
}

void SceneEvent::OnClickBack() {
    SceneHome::Open("event", "");
}
