#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/enums/game_mode.h"
#include "engine/scene/prefab.h"
#include "foundation/scenes/my_scene.h"

struct DBEvent;
struct HeroModel;
class InternetHelper;
class ItemEvent;
class ItemHero;
class UiLabel;

// The timed event challenges beside the heroes: pick a hero, then start an event run or buy back its attempts.
class SceneEvent : public MyScene {
public:
    // The event that the scene was last opened for; empty when none.
    static std::string CurrentEventNameCode;

    static void Open(std::string_view eventNameCode);

    void OnCreate() override;
    void OnStart() override;

    void LoadEvents();
    void LoadListHeroes(bool firstTime, std::string selectedUid);
    void CheckAchivement();
    void OnSelectHero(const HeroModel& hero);
    void OnClickHero(const HeroModel& hero);
    void StartEvent(const DBEvent& event, EventDifficult difficulty);
    void DoRecharge(const DBEvent& event);
    void OnClickBack();

    // The hero that a run would take: set by OnSelectHero.
    Shared<HeroModel> m_SelectedHero;

    Ref<Node> eventHolder;
    Ref<Node> m_GridHeroesList;
    Prefab<ItemEvent> prefab_ItemEvent;
    // Each event's card, by its name code.
    std::map<std::string, Ref<ItemEvent>> dictItemEvent;
    Prefab<ItemHero> m_PrefabItemHero;
    std::vector<Ref<ItemHero>> m_ListItemHeroes;

private:
    std::vector<Shared<HeroModel>> m_Heroes;
    Ref<InternetHelper> _internetHelper;
};
