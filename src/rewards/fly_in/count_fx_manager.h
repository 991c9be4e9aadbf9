#pragma once

#include <map>
#include <span>

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"

class ItemReward;

// One flying icon of a reward fly-in. It bursts out of its start, waits a moment and flies to its counter, all on real
// time, and goes back to its pool a second after it arrives.
class CoinMoveFX : public Component {
public:
    // In the positions of the fly-in's canvas.
    void DoStartMove(Vec2 start, Vec2 target, float delay, float value);
    // From one UI node to another; without a target it flies to the last one.
    void StartMove(Node* start, Node* target, float delay, float value);
    void EndMove();

    Ref<Node> m_StartTransform, m_TargetTranform;
    Vec2 m_StartPos{0, 0};
    Vec2 m_TargetMove{0, 0};
    Vec2 m_OriginScale{0, 0};  // none until set
    float m_Duration = 0.5f;
    float m_Value = 0;  // the share of the amount that this icon stands for
    Action<float> m_OnMoveFinish;

private:
    void OnMoveFinish();
};

// The app's reward fly-in. A card's amount of gold, rubies, experience, stamina or a token bursts into at most 30 icons
// that fly to that currency's counter (the top bar's, or an open popup's); a card of any other kind, or one whose
// counter is not on screen, flies as a copy of itself to the inventory button. It only shows: the counters update
// themselves. It plays on real time, so also over a paused run.
class CountFXManager : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Common/CountFXManager";
    GV_NESTED_ENUM(CountType, None = -1, EXP, Gold, Ruby, Stamina, BattlePassToken, Element0, Element1, Element2,
                   Element3, Element1000, Medal, DailyQuestToken, BeginnerChallengeToken, SeasonEventToken);

    // How an amount is split among the icons: `count` of `each`, the last one also carrying the rest.
    struct Volley {
        int count = 0;
        int each = 0;
        int last = 0;
    };
    static Volley SplitAmount(int amount);

    static CountFXManager& getInstance();
    void OnCreate() override;
    void OnStart() override;

    void SetTargetTransform(Node& target, CountType type);
    void RegisterType(CountType type, const Prefab<CoinMoveFX>& icon);
    void InitPrebImage(CountType type, const std::string& name, const std::string& path, Sprite fallback);
    Vec2 GetOriginalScale(CountType type) const;
    void StartCountFX(Node& start, CountType type, int amount);
    void DoCountFX(Vec2 start, CountType type, int amount);
    // Every reward card under the parent that is switched on.
    static bool ShowFXCountRewards(Node& parent);
    static bool ShowFXCountRewards(std::span<const Ref<ItemReward>> cards);

    Prefab<CoinMoveFX> m_PrefGold, m_PrefEXP, m_PrefRuby, m_PrefStamina, m_PrefBattlePassToken, m_PrefDailyQuestToken,
        m_PrefBeginnerChallenge, m_PrefSeasonEventToken;
    Prefab<ItemReward> m_PrefItemReward;
    Ref<Node> panelHolder;
    std::map<CountType, Ref<Node>> lisRectTransform;
    Ref<Node> m_InventoryTransform;
    std::map<CountType, Prefab<CoinMoveFX>> listCoinFx;
    Sprite _Element0;

private:
    Routine SpawnIcons(Prefab<CoinMoveFX> icon, Vec2 start, Vec2 target, Volley volley, Vec2 scale);
    Routine CountAfter(Vec2 start, CountType type, int amount);
    Routine HideInventoryAfter();
    Node* ShownTarget(CountType type) const;
    Vec2 InPanel(Node& node) const;

    std::map<CountType, Vec2> m_OriginScales;
    std::map<CountType, Prefab<CoinMoveFX>> m_MadeFromPictures;
};
