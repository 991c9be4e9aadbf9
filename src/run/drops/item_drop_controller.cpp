#include "run/drops/item_drop_controller.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "engine/core/services.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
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
// itself, and hands each back to its hook in the frame in which its check is due. A gem lying out of the hero's reach
// thus costs a few bytes a frame, not a call.
class PickupClock {
public:
    PickupClock() {
        World::AddSystem(Phase::Begin, [this] { Tick(); });
    }

    void Hold(ItemDropController& pickup) {
        pickup.m_ClockSlot = static_cast<int>(m_Waiting.size());
        m_Waiting.push_back({&pickup, pickup.timeCount, pickup.timeStep});
    }

    // Gives the pickup its count back.
    void Release(ItemDropController& pickup) {
        const int slot = std::exchange(pickup.m_ClockSlot, -1);
        pickup.timeCount = m_Waiting[slot].count;
        if (slot + 1 < std::ssize(m_Waiting)) {
            m_Waiting[slot] = m_Waiting.back();
            m_Waiting[slot].pickup->m_ClockSlot = slot;
        }
        m_Waiting.pop_back();
    }

private:
    struct Waiting {
        ItemDropController* pickup;
        float count;
        float step;
    };

    // Runs before the frame's hooks, with the frame's time already known.
    void Tick() {
        const float step = Time::Delta();
        for (size_t i = 0; i < m_Waiting.size();) {
            Waiting& waiting = m_Waiting[i];
            if (waiting.count <= waiting.step) {
                waiting.count += step;
                ++i;
                continue;
            }
            ItemDropController& due = *waiting.pickup;
            Release(due);
            due.SetHookResting(Hook::Update, false);
        }
    }

    std::vector<Waiting> m_Waiting;
};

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
