/*
 * Runs the defence rules: all targets share one pool of hit points, sized from the hero's, and the
 * run is lost when it is gone. SpawnDefenseTarget takes the pool and formation from the event, the
 * world or the mission, places the targets and gives each a callback into OnDefenseTargetHit. That
 * method drains the pool, updates the bars and, at zero, calls OnDefenseTargetDestroyed, which
 * schedules the loss. In events, the share left is compared with milestones to give tokens and
 * stars. The stars need defendConfig to have been chosen, which spawning or setting up the bar
 * does.
 */
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/levels/defense_formation_config.h"
#include "data/modes/mode_row.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_utils.h"
#include "enemies/defense/defense_target.h"
#include "foundation/loaders/templates.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/hud/defense_health_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kStandardPoolScale = 100;

Shared<BattleDefendConfig> ConfigOfDifficulty(const SeasonEventBattleDefendConfig& config, EventDifficult difficulty) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return config.easy_config;
        case EventDifficult::Normal:
            return config.normal_config;
        case EventDifficult::Hard:
            return config.hard_config;
    }
    // A difficulty outside the three cases gives an empty pointer, which the callers treat as
    // having no settings.
    return {};
}

// The pointer belongs to the run's event settings, so it is for use at once and not for keeping;
// null means there is no event or it has no defence part.
const SeasonEventBattleDefendConfig* EventDefence() {
    const Shared<SeasonEventConfigModel>& event = GameDataManager::getInstance().m_SeasonEventDataConfig;
    return event && event->battle_defend_config ? event->battle_defend_config.Get() : nullptr;
}

}  // namespace

bool InGameBase::ChooseDefendConfig() {
    const SeasonEventBattleDefendConfig* config = EventDefence();
    if (!config) return false;
    defendConfig = ConfigOfDifficulty(*config, GameDataManager::getInstance().m_EventDifficult);
    return static_cast<bool>(defendConfig);
}

// False means that no targets were placed: the run is no defence, or the event settings, the
// formation or the template are missing. In a defence run the old targets are gone by then,
// whatever the result.
bool InGameBase::SpawnDefenseTarget() {
    GameDataManager& run = GameDataManager::getInstance();
    if (run.m_GameplayType != PlayType::Defense) return false;
    // The list is emptied before the nodes are destroyed, so code reached from their end finds no
    // half-dead targets in it.
    for (const Ref<DefenseTarget>& target : std::exchange(m_ListDefenseTargets, {})) {
        if (target) target->GetNode().Destroy();
    }

    // Without hero data this is 0 and so is the pool, which is why the shares below are guarded
    // against a zero maximum.
    const float heroHP = m_Hero && m_Hero->m_HeroData ? m_Hero->m_HeroData->m_HP : 0;
    float pool = 0;
    DefenseFormationType formationType = DefenseFormationType::Default;
    bool idleLoss = false;
    const ModeRow& mode = ModeRows::Current();
    if (mode.seasonEvent) {
        if (!ChooseDefendConfig()) return false;
        pool = heroHP * defendConfig->hp_scale;
        formationType = static_cast<DefenseFormationType>(EventDefence()->defense_formation);
        idleLoss = EventDefence()->defense_hp_loss_idle > 0;
    } else {
        float scale = kStandardPoolScale;
        if (mode.worldTuned) {
            const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(run.m_CurWorld);
            // A missing world or a scale of 0 or less counts as 1. For a hero with 500 hit points,
            // a world scale of 3 gives a pool of 1500, a missing one 500, and a mode that is not
            // tuned by world 50000.
            scale = world && world->data && world->data->defense_hp_scale > 0 ? world->data->defense_hp_scale : 1;
        }
        pool = heroHP * scale;
        if (m_CurMission) {
            formationType = m_CurMission->m_DefenseFormationType;
            idleLoss = m_CurMission->m_DefenseHPLossStandstill;
        }
    }
    // Written at each spawn, also when false, since the flag is shared and would otherwise keep
    // the value of the last run.
    InGameManager::IS_DEFENSE_IDLE_HP_LOSS = idleLoss;

    Shared<DefenseFormationConfig> formation = LoadDefenseFormation(formationType);
    // A formation that cannot be loaded gives way to the default one; only when that fails too, or
    // holds no places, is nothing spawned.
    if (!formation) formation = LoadDefenseFormation(DefenseFormationType::Default);
    if (!formation || formation->defenseLocations.empty()) return false;
    const Prefab<DefenseTarget> prefab =
        GameUtils::LoadDefenseTarget(mode.seasonEvent ? run.m_EventName : "").As<DefenseTarget>();
    if (!prefab) return false;

    run.m_DefenseAddRadius = formation->addRadius;
    // Both are set together, so the share starts at 1 and later hits are measured against the full
    // pool.
    maxDefenseTargetHP = currentDefenseTargetHP = pool;

    // The formation is drawn in a reference area; it is stretched to the walls on the axes the map limits.
    const MapControllerGenerate* map = GetMapController();
    const float halfWidth = (wallRightPos.x - wallLeftPos.x) / 2;
    const float halfHeight = (wallTopPos.y - wallBotPos.y) / 2;
    // Needs the wall positions from SetupMapBounds. With walls at x -6 and 6 the half width is 6,
    // and in a reference area with half width 4 a design x of 2 lands at 6 * 2 / 4 = 3. An axis
    // without a limit, or with a reference of 0, keeps the drawn value.
    const auto place = [&](Vec2 design) {
        return Vec2{
            map && map->m_LimitX && formation->maxHalfWidth != 0 ? halfWidth * design.x / formation->maxHalfWidth
                                                                 : design.x,
            map && map->m_LimitY && formation->maxHalfHeight != 0 ? halfHeight * design.y / formation->maxHalfHeight
                                                                  : design.y};
    };
    m_HeroStartPosOffset = place(formation->heroPos);
    if (m_Hero) m_Hero->SetPosition((m_HeroStartPos ? m_HeroStartPos->Position() : Vec2{0, 0}) + m_HeroStartPosOffset);

    Vec2 centre{0, 0};
    for (const Vec2 location : formation->defenseLocations) {
        DefenseTarget& target = prefab.Instantiate();
        // The scene is checked at each hit, so a target that outlasts it gets 0 back instead of
        // reaching into a scene that is gone.
        target.OnDefenseTargetHit = [scene = Ref<InGameBase>(*this)](float damage) {
            return scene ? scene->OnDefenseTargetHit(damage) : 0.0f;
        };
        target.SetPosition(place(location));
        target.Deploy();
        m_ListDefenseTargets.emplace_back(target);
        centre += target.Position();
    }
    if (mainGameUI && mainGameUI->m_DefenseHealthBar) mainGameUI->m_DefenseHealthBar->SetActive(true);
    OnDefenseChangeHP(1);
    // Called once the targets are placed and listed, so that enemies choosing anew can find them.
    InGameManager::NotifyChangeEnemiesTarget();
    if (const Prefab<> navigator = Prefab<>::Find(DefenseTarget::kNavigatorTemplate)) {
        // The navigator stands at the mean of the targets: for two at (0, 0) and (4, 2) that is
        // (2, 1). Empty formations were turned away above, so the size is not 0.
        navigator.Instantiate().SetPosition(centre / static_cast<float>(m_ListDefenseTargets.size()));
    }
    return true;
}

float InGameBase::OnDefenseTargetHit(float damage) {
    // Once the defence has fallen, further hits change nothing, so the loss is scheduled once.
    if (InGameManager::IS_DEFENSE_FALLEN) return 0;
    // Fractions of damage are dropped: a hit of 250.9 on a pool of 1000 leaves 750 and a share of
    // 0.75, and a hit below 1 takes nothing.
    currentDefenseTargetHP -= std::trunc(damage);
    const float ratio = maxDefenseTargetHP > 0 ? currentDefenseTargetHP / maxDefenseTargetHP : 0;
    OnDefenseChangeHP(ratio);
    for (const Ref<DefenseTarget>& target : m_ListDefenseTargets) {
        // The pool is shared, so every target shows the same share, whichever one was hit.
        if (target) target->UpdateHP(ratio, true);
    }
    if (currentDefenseTargetHP <= 0) OnDefenseTargetDestroyed();
    return ratio;
}

void InGameBase::OnDefenseChangeHP(float ratio) {
    DefenseHealthBar* bar = mainGameUI ? mainGameUI->m_DefenseHealthBar.Get() : nullptr;
    if (!bar) return;
    bar->SetValue(ratio);
    for (const Ref<SegmentObject>& mark : bar->m_SegmentsImage) {
        // A mark goes out when the share falls below its value: at 0.45 a mark at 0.5 goes out and
        // one at 0.45 stays. At 0 or less all go out, even a mark at 0.
        if (mark && (ratio <= 0 || mark->m_SegmentValue > ratio)) mark->DisableToken(true);
    }
}

void InGameBase::OnDefenseTargetDestroyed() {
    // Set first, so that hits arriving while the targets die return early and OnHeroDie does not
    // add a second loss.
    InGameManager::IS_DEFENSE_FALLEN = true;
    for (const Ref<DefenseTarget>& target : m_ListDefenseTargets) {
        if (target) target->Die();
    }
    // Ends any slowed or changed time by going back to the speed the player chose.
    Time::SetScale(InGameManager::getInstance().GAME_SPEED);
    if (m_Hero) {
        m_Hero->StopControl();
        // The hero is put out of action here directly, without OnHeroDie, because the loss is
        // scheduled below.
        m_Hero->IS_ALIVE = false;
        if (m_Hero->m_SkillsController) m_Hero->m_SkillsController->DeactiveAllSkill();
    }
    const float delay = ModeRows::Current().failDelay;
    Invoke("DoHeroDieAction", delay, [this] { DoHeroDieAction(); });
}

void InGameBase::SetTargetDefenseBloodBar() {
    if (!ModeRows::Current().seasonEvent) return;
    // The bar may be set up before any target is spawned, so the settings are chosen here if that
    // has not happened yet.
    if (!defendConfig && !ChooseDefendConfig()) return;
    const Shared<SeasonEventConfigModel>& event = GameDataManager::getInstance().m_SeasonEventDataConfig;
    if (event && mainGameUI && mainGameUI->m_DefenseHealthBar)
        mainGameUI->m_DefenseHealthBar->LoadHeaderImage(event->GetBattleMapName());
    SetDefenseHealthBarEvent(defendConfig->defend_config, true);
}

void InGameBase::SetDefenseHealthBarEvent(const std::vector<BattleDefendConfigData>& milestones, bool isEvent) {
    if (!mainGameUI || !mainGameUI->m_DefenseHealthBar) return;
    std::vector<SegmentProgress> segments;
    segments.reserve(milestones.size());
    for (const BattleDefendConfigData& milestone : milestones) {
        segments.push_back({.segmentType = 1,
                            .segmentScale = milestone.hp_goal,
                            .segmentValue = static_cast<float>(milestone.reward_token)});
    }
    mainGameUI->m_DefenseHealthBar->SetSegments(segments, isEvent);
}

int InGameBase::DefenseRewardTokens() const {
    const SeasonEventBattleDefendConfig* config = EventDefence();
    if (!config || maxDefenseTargetHP <= 0) return 0;
    const Shared<BattleDefendConfig> difficulty =
        ConfigOfDifficulty(*config, GameDataManager::getInstance().m_EventDifficult);
    if (!difficulty) return 0;
    const float ratio = currentDefenseTargetHP / maxDefenseTargetHP;
    int tokens = 0;
    for (const BattleDefendConfigData& milestone : difficulty->defend_config) {
        // The highest reward reached counts, not the sum, and the milestones may stand in any
        // order. With goals of 0.3 for 10 tokens, 0.5 for 20 and 0.8 for 40, a share of 0.6 gives
        // 20, or 40 when doubling was bought.
        if (ratio >= milestone.hp_goal) tokens = std::max(tokens, milestone.reward_token);
    }
    return tokens * (SeasonEventUtils::IsBoughtX2SeasonEventToken() ? 2 : 1);
}

bool InGameBase::IsDefenseFullStars() const {
    if (!defendConfig || maxDefenseTargetHP <= 0) return false;
    const float ratio = currentDefenseTargetHP / maxDefenseTargetHP;
    // One missed milestone is enough for false; an empty list counts as all reached.
    return std::ranges::all_of(defendConfig->defend_config,
                               [ratio](const BattleDefendConfigData& milestone) { return ratio >= milestone.hp_goal; });
}
