/*
 * Turns reward cards into icons or card copies that fly across the screen. A list of cards is
 * handed one by one to StartCountFX, which starts a volley when the type has a visible counter and
 * otherwise sends a copy of the card to the inventory button. A volley looks up the icon
 * registered for its type, splits the amount and spawns the icons one after another; each icon
 * then runs its own tween sequence and despawns itself. Icons and their scales must be registered
 * by type before a volley can start, while counters register their nodes separately.
 */
#include "rewards/fly_in/count_fx_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/simple_log.h"
#include "rewards/icons/item_reward.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kBurstRadius = 100;
constexpr float kBurstSeconds = 0.3f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kJitter = 0.015f;
constexpr float kIconGap = 0.01f;
constexpr float kBeforeVolley = 0.05f;
constexpr float kBackToPool = 1;
constexpr float kInventoryShows = 2;
constexpr int kMostIcons = 30;

// Reward kinds without a currency counter become None. OnStart registers no icon for None, and
// with no counter registered either, StartCountFX flies the card itself.
CountFXManager::CountType TypeOf(RewardType type) {
    using enum CountFXManager::CountType;
    switch (type) {
        case RewardType::gold:
            return Gold;
        case RewardType::exp:
            return EXP;
        case RewardType::ruby:
            return Ruby;
        case RewardType::stamina:
            return Stamina;
        case RewardType::bp_token:
            return BattlePassToken;
        case RewardType::challenge_token:
            return BeginnerChallengeToken;
        case RewardType::daily_quest_token:
            return DailyQuestToken;
        case RewardType::season_event_token:
            return SeasonEventToken;
        default:
            return None;
    }
}

}  // namespace

// --- one icon ---

void CoinMoveFX::StartMove(Node* start, Node* target, float delay, float value) {
    // A null start or target keeps the position stored by an earlier move, so a reused icon can
    // repeat its last flight.
    if (start) {
        m_StartTransform = *start;
        m_StartPos = Ui::ScreenToPosition(GetNode(), Ui::ScreenRect(*start).Center());
    }
    if (target) {
        m_TargetTranform = *target;
        m_TargetMove = Ui::ScreenToPosition(GetNode(), Ui::ScreenRect(*target).Center());
    }
    DoStartMove(m_StartPos, m_TargetMove, delay, value);
}

// Queues the whole flight as one sequence: wait, appear, burst, hold, fly, finish. With the
// default m_Duration an icon arrives 0.3 + 0.25 + 0.5 = 1.05 s after its wait.
void CoinMoveFX::DoStartMove(Vec2 start, Vec2 target, float delay, float value) {
    Node& node = GetNode();
    node.SetActive(true);
    // Scale zero hides the icon during its wait. The first callback restores m_OriginScale, whose
    // default is also zero, so a caller that leaves it unset gets an icon that stays invisible.
    node.SetLocalScale(0.0f);
    node.SetPosition(start);
    m_StartPos = start;
    m_TargetMove = target;
    m_Value = value;
    const Vec2 burst = start + Random::Cosmetic().InsideUnitCircle() * kBurstRadius;
    // The jitter loosens the even rhythm of a volley: a delay of 0.05 becomes 0.035 to 0.065. The
    // first icon has delay 0, where a negative jitter would give a negative wait, hence the clamp.
    const float wait = std::max(0.0f, delay + Random::Cosmetic().Range(-kJitter, kJitter));
    Tweens::Sequence(*this)
        .AppendInterval(wait)
        .AppendCallback([this] { GetNode().SetLocalScale(m_OriginScale); })
        .Append(Tweens::Move(node, burst, kBurstSeconds).SetEase(Ease::OutQuad))
        .AppendCallback([] { SoundConfig::getInstance().PlaySoundCoinCollect(); })
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Move(node, target, m_Duration).SetEase(Ease::InOutQuad))
        .AppendCallback([this] { OnMoveFinish(); })
        .InRealTime();
}

void CoinMoveFX::OnMoveFinish() {
    GetNode().SetLocalScale(0.0f);
    if (m_OnMoveFinish) m_OnMoveFinish(0);
    SoundConfig::getInstance().PlaySoundCoinCollect();
    // Pooled or made for this flight alone, it goes a real second later.
    Tweens::Sequence(*this)
        .AppendInterval(kBackToPool)
        .AppendCallback([this] { Pool::Despawn(GetNode()); })
        .InRealTime();
}

void CoinMoveFX::EndMove() {
    if (m_OnMoveFinish) m_OnMoveFinish(0);
}

// --- the manager ---

CountFXManager& CountFXManager::getInstance() {
    // Reuses the live manager and builds one from the template only when there is none, so the
    // first fly-in may create it.
    if (const Ref<CountFXManager> live = InstanceOf<CountFXManager>()) return *live;
    return Prefab<CountFXManager>::Load(kTemplate).Instantiate();
}

void CountFXManager::OnCreate() {
    // The node outlives scene changes only if this component gets the claim as the instance.
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void CountFXManager::OnStart() {
    const std::pair<CountType, Prefab<CoinMoveFX>*> icons[] = {
        {CountType::Ruby, &m_PrefRuby},
        {CountType::EXP, &m_PrefEXP},
        {CountType::Gold, &m_PrefGold},
        {CountType::Stamina, &m_PrefStamina},
        {CountType::BattlePassToken, &m_PrefBattlePassToken},
        {CountType::DailyQuestToken, &m_PrefDailyQuestToken},
        {CountType::SeasonEventToken, &m_PrefSeasonEventToken},
        {CountType::BeginnerChallengeToken, &m_PrefBeginnerChallenge},
    };
    // BattlePassToken has no entry here, so the loop below registers its icon without creating a
    // recycle bin for it.
    const std::map<CountType, int> pools = {{CountType::Gold, 30},
                                            {CountType::EXP, 30},
                                            {CountType::Ruby, 30},
                                            {CountType::Stamina, 30},
                                            {CountType::DailyQuestToken, 30},
                                            {CountType::SeasonEventToken, 5},
                                            {CountType::BeginnerChallengeToken, 20}};
    for (const auto& [type, icon] : icons) {
        // A type whose prefab is not set stays unregistered, and DoCountFX then returns without
        // showing anything for it.
        if (!*icon) continue;
        if (const auto pool = pools.find(type); pool != pools.end())
            GamePrefabManager::CreateRecyleBinPersist(*icon, pool->second);
        RegisterType(type, *icon);
    }
    if (m_InventoryTransform) m_InventoryTransform->SetActive(false);
}

// Small amounts get one icon per unit, larger ones 10, 20 or 30 icons. The division rounds down
// and the last icon takes the remainder, so the shares add up to the amount: 123 gives 10 icons of
// 12 with a last one of 15, since 9 * 12 + 15 = 123. At the limits, 500 gives 20 icons of 25, and
// 2000 gives 30 of 66 with a last one of 86. Zero or less gives an empty volley, which DoCountFX
// drops.
CountFXManager::Volley CountFXManager::SplitAmount(int amount) {
    if (amount <= 0) return {};
    int count = kMostIcons;
    if (amount <= 10) {
        count = amount;
    } else if (amount < 500) {
        count = 10;
    } else if (amount < 2000) {
        count = 20;
    }
    const int each = amount / count;
    return {.count = count, .each = each, .last = each + std::max(0, amount % count)};
}

// One counter is kept per type, so a later registration replaces the earlier one as the target.
void CountFXManager::SetTargetTransform(Node& target, CountType type) {
    lisRectTransform[type] = target;
}

void CountFXManager::RegisterType(CountType type, const Prefab<CoinMoveFX>& icon) {
    listCoinFx[type] = icon;
    // The scale is recorded only the first time a type gets an icon. Registering another icon for
    // that type changes the picture that flies but keeps the first scale.
    if (icon && !m_OriginScales.contains(type)) m_OriginScales[type] = icon->GetNode().LocalScale();
}

// Builds an icon type from a picture at run time. The order matters: the template has to be
// registered under its path before the prefab can be loaded from it, and the prefab is needed for
// the recycle bin and for RegisterType.
void CountFXManager::InitPrebImage(CountType type, const std::string& name, const std::string& path, Sprite fallback) {
    Sprite picture = Sprite::Load(path + name);
    if (!picture) {
        Log::Error("The fly-in has no picture {}{}", path, name);
        picture = fallback ? fallback : _Element0;
    }
    const std::string iconPath = fmt::format("{}/Icon/{}", kTemplate, name);
    // The picture is captured by value because the template can be built after this call has
    // returned.
    Templates::Register(iconPath, [picture](Node& root) {
        root.Add<UiImage>().SetSprite(picture);
        UiRect::Of(root).SetSize({56, 56});
        root.Add<CoinMoveFX>();
    });
    const Prefab<CoinMoveFX> icon = Prefab<CoinMoveFX>::Load(iconPath);
    GamePrefabManager::CreateRecyleBinPersist(icon, 15);
    RegisterType(type, icon);
}

// A type without a recorded scale borrows that of gold, and full size is the last resort, so an
// icon does not end up with a zero scale for lack of an entry.
Vec2 CountFXManager::GetOriginalScale(CountType type) const {
    if (const auto found = m_OriginScales.find(type); found != m_OriginScales.end()) return found->second;
    const auto gold = m_OriginScales.find(CountType::Gold);
    return gold != m_OriginScales.end() ? gold->second : Vec2{1, 1};
}

// A registered counter that the player can see. The top bar that a run hides is folded flat where it stands, and
// icons that flew to it would vanish into the run's own counters.
Node* CountFXManager::ShownTarget(CountType type) const {
    const auto registered = lisRectTransform.find(type);
    if (registered == lisRectTransform.end() || !registered->second || !registered->second->IsActive()) return nullptr;
    // An active node is not enough: its box must have both width and height and overlap the
    // screen. A bar folded to zero height fails the size test even though it is still active.
    const Rect box = Ui::ScreenRect(*registered->second);
    const bool shows = box.Size().x > 0 && box.Size().y > 0 && box.Overlaps(Screen::Bounds());
    return shows ? registered->second.Get() : nullptr;
}

// Gives the centre of a node in the coordinates of the panel that the icons are parented to.
// SpawnIcons and the card copy choose their parent by the same rule; a different parent there
// would shift their flights.
Vec2 CountFXManager::InPanel(Node& node) const {
    Node& panel = panelHolder ? *panelHolder : GetNode();
    return Ui::ScreenToPosition(panel, Ui::ScreenRect(node).Center());
}

void CountFXManager::StartCountFX(Node& start, CountType type, int amount) {
    // The position is taken first, while the card is still active; the card path below switches it
    // off.
    const Vec2 from = InPanel(start);
    SimpleLog::Log("PosStart:", fmt::format("({}, {})", from.x, from.y));
    if (ShownTarget(type)) {
        StartRoutine(CountAfter(from, type, amount));
        return;
    }
    // No counter of its own on screen: the card itself flies to the inventory.
    if (!m_PrefItemReward || !m_InventoryTransform) return;
    m_InventoryTransform->SetActive(true);
    ItemReward& copy = m_PrefItemReward.Instantiate({.parent = panelHolder ? panelHolder.Get() : &GetNode()});
    // The copy takes over the card's data and the original is hidden, so the card itself seems to
    // leave its place. A start node without an ItemReward stays visible.
    if (const Ref<ItemReward> card = start.Get<ItemReward>()) {
        copy.SetData(card->data);
        start.SetActive(false);
    }
    Node& flying = copy.GetNode();
    flying.SetPosition(from);
    // Each card draws its own flight time, so cards launched together do not land at the same
    // moment.
    const float seconds = Random::Cosmetic().Range(0.8f, 1.2f);
    Tweens::Scale(flying, 0.5f, seconds).InRealTime();
    Tweens::Move(flying, InPanel(*m_InventoryTransform), seconds)
        .SetEase(Ease::InOutQuad)
        .InRealTime()
        .OnComplete([&flying] { flying.Destroy(); });
    // The bag shows for 2 s and the longest flight takes 1.2 s, so it is still there when this
    // card lands.
    StartRoutine(HideInventoryAfter());
}

Routine CountFXManager::CountAfter(Vec2 start, CountType type, int amount) {
    co_await RealSeconds(kBeforeVolley);
    DoCountFX(start, type, amount);
}

Routine CountFXManager::HideInventoryAfter() {
    co_await RealSeconds(kInventoryShows);
    if (m_InventoryTransform) m_InventoryTransform->SetActive(false);
}

void CountFXManager::DoCountFX(Vec2 start, CountType type, int amount) {
    SimpleLog::Log("DoCountFX", EnumName(type));
    const auto icon = listCoinFx.find(type);
    if (icon == listCoinFx.end() || !icon->second) return;
    // The counter is looked up again because it may have been hidden during the wait in
    // CountAfter. The icons then head for the place of the inventory button.
    Node* const shown = ShownTarget(type);
    Node* target = shown ? shown : m_InventoryTransform.Get();
    if (!target) return;
    const Volley volley = SplitAmount(amount);
    if (volley.count == 0) return;
    // The target is passed as a fixed point, so icons do not follow a counter that moves after
    // this.
    StartRoutine(SpawnIcons(icon->second, start, InPanel(*target), volley, GetOriginalScale(type)));
}

// Icons are spread out twice, by the pause between spawns and by their own growing delay. The icon
// with index 29 spawns after about 0.3 s and waits another 0.29 s, so it appears about 0.59 s in
// at the earliest, give or take the jitter.
Routine CountFXManager::SpawnIcons(Prefab<CoinMoveFX> icon, Vec2 start, Vec2 target, Volley volley, Vec2 scale) {
    co_await RealSeconds(kIconGap);
    Node* parent = panelHolder ? panelHolder.Get() : &GetNode();
    for (int i = 0; i < volley.count; ++i) {
        const Ref<CoinMoveFX> coin = icon.Spawn(start, 0, parent);
        // A failed spawn loses just that icon; the rest of the volley goes on.
        if (coin) {
            // Set before the move starts, because the sequence reads it as soon as the wait ends.
            coin->m_OriginScale = scale;
            coin->DoStartMove(start, target, static_cast<float>(i) * kIconGap,
                              static_cast<float>(i == volley.count - 1 ? volley.last : volley.each));
        }
        co_await RealSeconds(kIconGap);
    }
}

bool CountFXManager::ShowFXCountRewards(Node& parent) {
    const std::vector<Ref<ItemReward>> cards = parent.GetAllInChildren<ItemReward>();
    return ShowFXCountRewards(cards);
}

bool CountFXManager::ShowFXCountRewards(std::span<const Ref<ItemReward>> cards) {
    SimpleLog::Log("ListReward items", cards.size());
    // An empty list returns before getInstance, so it does not create the manager. True means that
    // the list had entries, not that something flew: null cards are skipped.
    if (cards.empty()) return false;
    CountFXManager& manager = getInstance();
    for (const Ref<ItemReward>& card : cards) {
        if (card) manager.StartCountFX(card->GetNode(), TypeOf(card->data.type), card->data.count);
    }
    return true;
}
