#include "run/drops/item_drop_controller.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "engine/core/services.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "foundation/sound/sound_config.h"
#include "rewards/icons/item_reward.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kDropSpeed = 10;
constexpr float kItemTopSpeed = 25;
constexpr float kHopSeconds = 0.25f;
constexpr float kRewardGrowSeconds = 0.4f;
constexpr float kRewardJumpHeight = 1.5f;
constexpr float kRewardJumpSeconds = 0.5f;
constexpr float kHintSeconds = 5;
// How far the hero may still get between the pickups' clock's look and a pickup's turn among the frame's hooks: the
// move of a routine that follows a physics step, or of an Update that comes first.
constexpr float kHeroLeeway = 2;

HeroController* CurrentHero() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().m_Hero.Get() : nullptr;
}

InGameBase* Scene() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().GetCurrentGameBase() : nullptr;
}

Vec2 HitBoxPosition(const HeroController& hero) {
    return hero.m_HitBox ? hero.m_HitBox->Position() : hero.Position();
}

// The first pickup of a kind: the hero says what it does, once for the player.
void FirstTimeHint(TutorialItem item, bool& shown) {
    if (shown) return;
    if (HeroController* hero = CurrentHero()) hero->ShowTextBubbleTutorial(item, kHintSeconds);
    UserData::SaveIsFinishTutItem(item, true);
    shown = true;
}

}  // namespace

// Counts the time to their next range check for the pickups that wait out of the frame's hooks, as each would count it
// itself. A check that is due and whose answer is certain, a pickup that is already on its way to the hero or lies too
// far from it for the frame to bring it within reach, the clock settles in place; the others it hands back to their
// hooks in the frame in which their check is due. A gem lying out of the hero's reach thus costs a few bytes a frame,
// not a call.
class PickupClock {
public:
    PickupClock() {
        // Its checks must come after the taps and physics steps, which may move the hero.
        UiSystem::Get();
        PhysicsWorld::Get();
        World::AddSystem(Phase::Begin, [this] { Tick(); });
        World::AddSystem(Phase::Input, [this] { SettleDue(); });
        World::AddSystem(Phase::Physics, [this] { SettleDue(); });
    }

    void Hold(ItemDropController& pickup) {
        pickup.m_ClockSlot = static_cast<int>(m_Counts.size());
        m_Counts.push_back({pickup.timeCount, pickup.timeStep});
        m_Facts.emplace_back();
        Note(pickup);
    }

    // What a settled check relies on, as the pickup has it now.
    void Note(ItemDropController& pickup) {
        Facts& facts = m_Facts[pickup.m_ClockSlot];
        facts.pickup = &pickup;
        facts.position = pickup.Position();
        facts.hero = pickup.m_Hero.Get();
        facts.flying = pickup.m_IsMagnetEffect;
    }

    // Gives the pickup its count back.
    void Release(ItemDropController& pickup) {
        const int slot = std::exchange(pickup.m_ClockSlot, -1);
        pickup.timeCount = m_Counts[slot].count;
        if (m_Facts[slot].due >= 0) ForgetDue(m_Facts[slot].due);
        if (slot + 1 < std::ssize(m_Counts)) {
            m_Counts[slot] = m_Counts.back();
            m_Facts[slot] = m_Facts.back();
            m_Facts[slot].pickup->m_ClockSlot = slot;
            if (m_Facts[slot].due >= 0) m_Due[m_Facts[slot].due] = slot;
        }
        m_Counts.pop_back();
        m_Facts.pop_back();
    }

private:
    // Read every frame, for every pickup.
    struct Count {
        float count;
        float step;
    };
    // Read only when its check is due.
    struct Facts {
        ItemDropController* pickup = nullptr;
        Vec2 position{0, 0};
        const HeroController* hero = nullptr;
        int due = -1;  // Its place among the due, or -1.
        bool flying = false;
    };
    // Where the hero in control may reach by the time the pickups' turns come in the frame's hooks.
    struct Reach {
        const HeroController* hero = nullptr;
        Vec2 centre{0, 0};
        float sqrRadius = 0;
    };

    // Runs before the frame's hooks, with the frame's time already known.
    void Tick() {
        const float step = Time::Delta();
        for (size_t slot = 0; slot < m_Counts.size(); ++slot) {
            Count& count = m_Counts[slot];
            if (count.count <= count.step) {
                count.count += step;
            } else if (Facts& facts = m_Facts[slot]; facts.due < 0) {
                facts.due = static_cast<int>(m_Due.size());
                m_Due.push_back(static_cast<int>(slot));
            }
        }
    }

    // Once the frame has routed its taps and run its last physics step, just before its hooks.
    void SettleDue() {
        if (m_Due.empty() || PhysicsStepAhead()) return;
        const Reach reach = HeroReach();
        while (!m_Due.empty()) {
            const int slot = m_Due.back();
            m_Due.pop_back();
            Facts& facts = m_Facts[slot];
            facts.due = -1;
            // Such a check only starts the count again.
            if (facts.flying || (reach.hero && facts.hero == reach.hero &&
                                 SqrDistance(facts.position, reach.centre) > reach.sqrRadius)) {
                m_Counts[slot].count = 0;
                continue;
            }
            ItemDropController& due = *facts.pickup;
            Release(due);
            due.SetHookResting(Hook::Update, false);
        }
    }

    static bool PhysicsStepAhead() {
        const Time::State& time = Time::g_State;
        return Time::HasReached(Clock::Game, time.physics + time.fixedDelta);
    }

    static Reach HeroReach() {
        const HeroController* hero = CurrentHero();
        if (!hero) return {};
        const Vec2 centre = hero->Position();
        // Its hit box may lie anywhere at its distance from the hero's middle once the hero turns.
        const float radius =
            std::sqrt(hero->m_CurrentSqrRangeMagnet) + Distance(HitBoxPosition(*hero), centre) + kHeroLeeway;
        return {hero, centre, radius * radius};
    }

    void ForgetDue(int index) {
        const int moved = m_Due.back();
        m_Due[index] = moved;
        m_Facts[moved].due = index;
        m_Due.pop_back();
    }

    std::vector<Count> m_Counts;
    std::vector<Facts> m_Facts;
    // The slots whose check is due this frame.
    std::vector<int> m_Due;
};

void ItemDropController::TellClock() {
    if (m_ClockSlot >= 0) Services::Get<PickupClock>().Note(*this);
}

void ItemDropController::SetTarget(Ref<HeroController> hero) {
    m_Hero = std::move(hero);
    TellClock();
}

void ItemDropController::StopWaiting() {
    if (m_ClockSlot < 0) return;
    Services::Get<PickupClock>().Release(*this);
    SetHookResting(Hook::Update, false);
}

void ItemDropController::WaitForCheck() {
    if (!IS_ACTIVE || FORCE_COLLECT || m_ClockSlot >= 0) return;
    Services::Get<PickupClock>().Hold(*this);
    SetHookResting(Hook::Update, true);
}

void ItemDropController::OnDisable() {
    StopWaiting();
}

void ItemDropController::Land(Vec2 position) {
    StopWaiting();
    SetPosition(position);
    m_CachePosition = position;
    m_RewardData.count = std::max(m_RewardData.count, 1);
    IS_ACTIVE = m_IsMagnetEffect = FORCE_COLLECT = false;
    timeCount = 0;
    if (HeroController* hero = CurrentHero()) m_Hero = hero;
    moveSpeed = kDropSpeed;
}

void ItemDropController::DropItem(const DropItemData& data, Vec2 position, float) {
    m_RewardData = ItemRewardData(data.type, data.count);
    m_RewardData.value = data.value;
    if (data.type == RewardType::perk_chest) {
        m_ChestFromBoss = data.isFromBoss;
        m_ChestNumber = data.chest_number;
    }
    Land(position);
    IS_ACTIVE = true;
    DoIdle();
}

void ItemDropController::DropItem(const ItemRewardData& reward, Vec2 position, float) {
    m_ItemDropType = ItemDropType::ItemReward;
    m_RewardData = reward;
    UpdateUI();
    Land(position);
    Node& node = GetNode();
    node.SetLocalScale(0.0f);
    Tweens::Scale(node, 1.0f, kRewardGrowSeconds);
    // It may not be picked up before it has landed.
    Tweens::Jump(node, position, kRewardJumpHeight, 1, kRewardJumpSeconds).OnComplete([this] { ActiveItem(); });
    DoIdle();
}

void ItemDropController::DoIdle() {
    SetActive(true);
    if (m_Display) m_Display->SetActive(true);
}

void ItemDropController::Update() {
    Check();
    WaitForCheck();
}

void ItemDropController::Check() {
    if (!IS_ACTIVE) return;
    const float step = Time::Delta();
    if (!FORCE_COLLECT) {
        if (timeCount <= timeStep) {
            timeCount += step;
            return;
        }
        timeCount = 0;
    }
    HeroController* hero = m_Hero.Get();
    if (!hero || !hero->IS_ALIVE) return;
    const Vec2 d = HitBoxPosition(*hero) - Position();
    if (!m_IsMagnetEffect && SqrLength(d) < hero->m_CurrentSqrRangeMagnet) DoStartCollected();
    if (!FORCE_COLLECT) return;
    moveSpeed = std::min(moveSpeed + step * accelerate, kItemTopSpeed);
    if (SqrLength(d) <= sqrDelta) {
        DoCollected();
    } else {
        GetNode().Translate(Normalized(d) * moveSpeed * step);
    }
}

void ItemDropController::DoStartCollected() {
    m_IsMagnetEffect = true;
    TellClock();
    const HeroController* hero = m_Hero.Get();
    const Vec2 from = Position();
    const Vec2 away = hero ? Normalized(hero->Position() - from) : Vec2{0, 0};
    Tweens::Kill(GetNode());
    Tweens::Move(GetNode(), from - away, kHopSeconds).OnComplete([this] { DoCollect(); });
}

void ItemDropController::DoCollected() {
    if (!IS_ACTIVE) return;
    StopWaiting();
    IS_ACTIVE = false;
    DoAnimCollected();
    GameDataManager& run = GameDataManager::getInstance();
    SoundConfig& sound = SoundConfig::getInstance();
    InGameBase* scene = Scene();
    switch (m_ItemDropType) {
        case ItemDropType::Exp:
            sound.PlaySoundGetItem();
            run.CollectInGameEXP(m_RewardData.value);
            break;
        case ItemDropType::Gold:
            sound.PlaySoundGetItem();
            run.CollectCoin(m_RewardData.value);
            break;
        case ItemDropType::Meat:
            sound.PlaySoundHealingPotion();
            if (m_Hero) m_Hero->HealthPotionPickedUp();
            FirstTimeHint(TutorialItem::HealingPotion, run.m_TutPotionCompleted);
            break;
        case ItemDropType::Magnet:
            if (scene) scene->UseMagnet();
            FirstTimeHint(TutorialItem::Magnet, run.m_TutMagnetCompleted);
            break;
        case ItemDropType::Bomb:
            sound.PlaySoundGetItem();
            if (scene) scene->UseBomb();
            FirstTimeHint(TutorialItem::Bomb, run.m_TutBombCompleted);
            break;
        case ItemDropType::Chest:
            sound.PlaySoundLuckyWheelOpen();
            run.EnqueueOrder(PopupPerkType::PerkChest,
                             {.is_from_boss = m_ChestFromBoss, .chest_number = m_ChestNumber});
            break;
        case ItemDropType::GoldChest:
            sound.PlaySoundLuckyWheelOpen();
            run.EnqueueOrder(PopupPerkType::PerkGoldChest);
            break;
        case ItemDropType::GoldMagnet:
            if (scene) scene->UseGoldMagnet();
            break;
        case ItemDropType::SeasonEventToken:
            sound.PlaySoundGetItem();
            run.CollectEventToken(m_RewardData.value);
            break;
        case ItemDropType::Ruby:
            sound.PlaySoundGetItem();
            if (run.m_GameReward) run.m_GameReward->ruby += static_cast<int>(m_RewardData.value);
            break;
        case ItemDropType::Material:
        case ItemDropType::ItemReward:
            if (m_RewardData.count > 0) run.CollectOffer(ItemRewardData(m_RewardData).ConvertToOfferData());
            break;
    }
    if (scene) std::erase(scene->m_ListItemDrops, Ref<ItemDropController>(*this));
}

void ItemDropController::DoAnimCollected() {
    StopWaiting();
    IS_ACTIVE = false;
    Release();
}

void ItemDropController::DoAnimDisappear() {
    CancelInvokes();
    StopWaiting();
    IS_ACTIVE = false;
    if (m_Display) m_Display->SetActive(false);
    Pool::Despawn(GetNode(), 1);
}

void ItemDropController::UpdateUI() {
    if (!m_ItemReward) return;
    m_ItemReward->data = m_RewardData;
    m_ItemReward->UpdateUI();
}

void ItemDropController::ForceDestroy() {
    Release();
}

void ItemDropController::Release() {
    Tweens::Kill(GetNode());
    Pool::Despawn(GetNode());
}

void ItemEventDropController::DoAnimCollected() {
    StopWaiting();
    IS_ACTIVE = false;
    if (_Display) _Display->SetActive(false);
    Release();
}
