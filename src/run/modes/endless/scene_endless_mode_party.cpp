// The endless party: building it from the lobby's deployed heroes, restoring it on resume, and what follows when the
// hero in control falls: a free revive, a switch to the next hero still standing, the revive offer, or the end.

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/input/hero_team_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "foundation/loaders/templates.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/core/in_game_manager.h"
#include "run/modes/endless/scene_endless_mode.h"
#include "run/popups/popup_revive.h"
#include "run/state/game_data_manager.h"

namespace {

// Both waits after a fall use this: the pause before a free revive and the pause before a switch
// or the revive offer.
constexpr float kPartyStepDelay = 2;
constexpr int kReviveCountdown = 10;

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

// The deployed hero in play form, or none when the player does not own it or it cannot be built.
HeroController* MakePartyHero(const std::string& nameCode) {
    const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(nameCode);
    if (!owned) return nullptr;
    const Shared<HeroModel> model = DBHelper::GetHeroFromPlayerHero(owned);
    if (!model) return nullptr;
    model->LoadEquipments();
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*model).As<HeroController>();
    if (!prefab) return nullptr;
    HeroController& hero = prefab.Instantiate();
    // CalcStats works on a clone, so the model that was looked up keeps its own values. The hero
    // stays inactive until LoadHero or a switch puts it in play.
    hero.SetHeroData(*model->Clone()->CalcStats(), true);
    hero.SetActive(false);
    return &hero;
}

}  // namespace

// The party is gathered in a local list and handed to the manager only once each member is wired
// up, so a failed load calls Abandon with the manager's list empty.
void SceneEndlessMode::LoadHero() {
    InGameManager& manager = InGameManager::getInstance();
    manager.m_ListHeroParty.clear();
    std::vector<Ref<HeroController>> party;
    if (IS_TEST_HERO) {
        for (const Ref<HeroController>& hero : FindAllOfType<HeroController>(Inactive::Include)) {
            if (!hero->m_HeroData) continue;
            if (const Shared<HeroModel> catalogue = DBHelper::GetHeroByNameCode(hero->m_HeroData->m_NameCode))
                hero->SetHeroData(*catalogue->Clone()->CalcStats(), true);
            hero->SetActive(false);
            party.push_back(hero);
        }
    } else {
        const std::vector<std::string> deployed = DBHelper::Progress().endless_hero_deployed;
        for (const std::string& nameCode : deployed) {
            HeroController* hero = MakePartyHero(nameCode);
            if (!hero) {
                // One hero that cannot be built gives up the whole party. If the third of three
                // fails, the two already instantiated are destroyed here, as only the local list
                // knows of them.
                for (const Ref<HeroController>& made : party) made->GetNode().Destroy();
                return Abandon();
            }
            party.emplace_back(*hero);
        }
    }
    // Needed before party.front() below, which is undefined on an empty vector.
    if (party.empty()) return Abandon();

    for (const Ref<HeroController>& member : party) {
        HeroController& hero = *member;
        hero.IS_INGAME = true;
        hero.SetHeroControl(m_HeroControlEventHandler);
        hero.m_OnDie.Add(this, [this] {
            // The position is stored before OnHeroDie so that it is already known to whatever
            // follows the fall.
            if (m_Hero) m_HeroDiePos = m_Hero->Position();
            OnHeroDie();
        });
        hero.m_Cam = m_CameraController;
        if (m_HeroParent) hero.GetNode().SetParent(m_HeroParent.Get());
        hero.SetPosition(m_HeroStartPos ? m_HeroStartPos->Position() : Vec2{0, 0});
        OnKillEnemy.Add(&hero, [&hero](EnemyController& enemy) { hero.OnEnemyDie(enemy); });
        // Everyone starts alive; on a resumed run RestoreParty later clears this for those saved
        // without health.
        hero.IS_ALIVE = true;
        hero.IS_IMMORTAL = false;
        hero.m_OnHitted.Add(this, &SceneEndlessMode::OnHeroHitted);
    }
    manager.m_ListHeroParty = party;
    if (m_HeroTeam) {
        m_HeroTeam->SetHeroes(party);
        // A tap while a revive or a switch is pending would let that step act on a hero that stands.
        m_HeroTeam->m_AcceptsTaps = [scene = Ref<SceneEndlessMode>(*this)] { return scene && !scene->IS_WAIT_REVIVE; };
    }
    m_Hero = party.front();
    manager.m_Hero = m_Hero;
    m_Hero->SetActive(true);
    Run().m_CurHero = m_Hero->m_HeroData;
    manager.InitHeroWeaponSkillPerk();
}

void SceneEndlessMode::SelectInTeamBar(const HeroController& hero) {
    if (m_HeroTeam) m_HeroTeam->SelectHero(hero);
}

// Needs the party from LoadHero. Health ratios are matched by position, not by name, so the party
// must stand in the order in which they were saved. With two ratios and three heroes, the third
// keeps the state LoadHero gave it.
void SceneEndlessMode::RestoreParty() {
    GameDataManager& run = Run();
    InGameManager& manager = InGameManager::getInstance();
    const std::vector<Ref<HeroController>> party = manager.m_ListHeroParty;
    const size_t saved = std::min(run.m_ListCacheHPRatio.size(), party.size());
    for (size_t i = 0; i < saved; ++i) {
        HeroController& hero = *party[i];
        const float ratio = run.m_ListCacheHPRatio[i];
        // The ratio applies to the hero's full health: 0.25 of 400 leaves 100.
        if (hero.m_HeroData && hero.m_HeroDataCurrent) hero.m_HeroDataCurrent->m_HP = hero.m_HeroData->m_HP * ratio;
        hero.UpdateHP(true);
        if (ratio <= 0) hero.IS_ALIVE = false;
    }

    HeroController* chosen = nullptr;
    // With no name saved, the front hero is preferred, but only if it still stands.
    if (run.m_LastUsedHero.empty()) {
        if (!party.empty() && party.front() && party.front()->IS_ALIVE) chosen = party.front().Get();
    } else {
        for (const Ref<HeroController>& hero : party) {
            if (hero && hero->m_HeroData && hero->m_HeroData->m_NameCode == run.m_LastUsedHero && hero->IS_ALIVE)
                chosen = hero.Get();
        }
    }
    // The saved hero may have fallen or left the party, so the first one standing takes its place.
    // If nobody stands, chosen stays null and each member is started with false.
    if (!chosen) {
        for (const Ref<HeroController>& hero : party) {
            if (hero && hero->IS_ALIVE) {
                chosen = hero.Get();
                break;
            }
        }
    }
    for (const Ref<HeroController>& hero : party) {
        if (!hero) continue;
        if (hero.Get() != chosen) {
            hero->StartMission(false);
            continue;
        }
        // The first hero is already in control; any other takes over from it.
        if (!manager.SwitchHero(*hero)) SetHeroControl(hero.Get());
        SelectInTeamBar(*hero);
        hero->StartMission(true);
    }
}

// A free revive comes before any switch, even when other heroes still stand. With one free revive
// and m_CountSaveMe at 0 the fallen hero is revived; at 1 the routine looks for a replacement.
void SceneEndlessMode::OnHeroDie() {
    if (IS_ENDED_GAME || !m_Hero || !m_Hero->m_HeroData) return;
    const int free = FreeRevives(*m_Hero->m_HeroData);
    if (Run().m_CountSaveMe < free) return FreeRevive(kPartyStepDelay);
    m_WaitToSwitch = StartRoutine(WaitToSwitchOrDie(free));
}

void SceneEndlessMode::FreeRevive(float delay) {
    // Raised before the delay, so that team bar taps are refused for the whole wait.
    IS_WAIT_REVIVE = true;
    Invoke("DoReviveFree", delay, [this] { DoReviveFree(); });
}

void SceneEndlessMode::DoReviveFree() {
    ++Run().m_ReviveCount;
    OnSaveMeSuccess(true);
}

// IS_WAIT_REVIVE stays up from the fall until the matter is settled. The switch and the final loss
// lower it here; when the offer is shown it is left raised, and declining or failing the offer
// lowers it.
Routine SceneEndlessMode::WaitToSwitchOrDie(int freeRevive) {
    IS_WAIT_REVIVE = true;
    co_await Seconds(kPartyStepDelay);
    // The run may have ended during the wait, so the check made in OnHeroDie is repeated.
    if (IS_ENDED_GAME) co_return;
    if (HeroController* next = FindHeroToReplace()) {
        UseBombWhenRevive();
        if (m_CameraController) m_CameraController->StartFollow(next->GetNode());
        SelectInTeamBar(*next);
        IS_WAIT_REVIVE = false;
        co_return;
    }
    // Free revives widen the limit. With one free and a configured maximum of two, the offer
    // appears at counts 1 and 2, and at 3 the run ends.
    if (Run().m_CountSaveMe < freeRevive + GameConfigManager::getInstance().CF_SAVE_ME_ENDLESS_MAX) {
        DoShowSaveMe();
        co_return;
    }
    IS_WAIT_REVIVE = false;
    DoHeroDieAction();
}

// SwitchHero both tests and performs the switch, so the hero returned is already in control and
// the caller must not switch again. Heroes are tried in party order, over a copy of the list, so a
// change to the manager's list cannot disturb the loop.
HeroController* SceneEndlessMode::FindHeroToReplace() {
    InGameManager& manager = InGameManager::getInstance();
    const std::vector<Ref<HeroController>> party = manager.m_ListHeroParty;
    for (const Ref<HeroController>& hero : party) {
        if (hero && manager.SwitchHero(*hero)) return hero.Get();
    }
    return nullptr;
}

void SceneEndlessMode::DoShowSaveMe() {
    if (IS_ENDED_GAME) return;
    GameDataManager& run = Run();
    // Names the mode and the world for the popup; without a current mission the name ends in 0.
    const std::string location =
        fmt::format("{}_{}", EnumName(run.m_GameMode), m_CurMission ? m_CurMission->m_WorldID : 0);
    InGameManager::PauseGame();
    PopupRevive::getInstance().ShowEndless(
        location, Bind(this, [this] { OnSaveMeSuccess(false); }), Bind(this, [this] { OnSaveMeFail(); }),
        Bind(this, [this] { OnSaveMeSkip(); }), kReviveCountdown, run.m_CountSaveByRuby);
}

void SceneEndlessMode::OnSaveMeFail() {
    IS_WAIT_REVIVE = false;
    DoHeroDieAction();
}

void SceneEndlessMode::OnSaveMeSkip() {
    IS_WAIT_REVIVE = false;
    DoHeroDieAction();
}

// A lost endless run ends through DoRoomComplete, the same call that the story controller makes
// after its final round.
void SceneEndlessMode::DoHeroDieAction() {
    DoRoomComplete(3);
}
