#pragma once

#include <array>
#include <functional>

#include "data/save/my_user_segment.h"
#include "debug/panel/layout_test.h"

struct DBGameData;
struct DBUserProperty;
class UiLabel;
class UiTextField;
class UiToggle;

// The debug panel's game-data layout: the save's currencies, counters and statistics, each in a field that writes its
// typed number straight into the save when confirmed, and four switches that move the device into a country of a
// spending tier. An edit of what the player's segment is made of works the segment out again.
class UITestGameData : public TestLayout {
public:
    // The hero name codes of the shard fields, in their order.
    static constexpr const char* kShardHeroes[] = {"Knight",  "PirateKing", "Ninja", "Witch",
                                                   "Dracula", "Santa",      "Snowy", "Fortune"};

    void Show(bool isShow) override;
    // Every field from the save, then the header.
    void UpdateUI();

    // Each reads its field as a whole number and does nothing when it is none.
    void SetGold();
    void SetRuby();
    void SetStamina();
    void SetEventToken();
    void SetLevel();
    void SetBestChapter();
    void SetEXP();
    void SetRune();
    void SetReviveTicket();
    void SetKey_Gold();
    void SetKey_Silver();
    void SetHeroMaterial();
    void SetChestSelectS();
    void SetChestSelectEpic();
    void SetAdWatchedToday();
    void SetAdClaimSEquipment();
    void SetAdCount();
    void SetIAPCount();
    void SetIAPValue();
    void SetSessionCount();
    void SetSeriLose();
    void SetSeriWin();
    void SetWinAfterPurchase();
    void SetWinAfterPurchase10();
    void SetLoginDayCount();
    // Signs the player out first, since that clears the preferences, then stores the configuration set to use.
    void SetConfigTest();
    // Adds the typed count of shards of that hero, or of random heroes, straight to the save.
    void GetHeroShard(const std::string& nameCode);
    void GetRandomHeroShard();

    // The count typed for that hero, 0 for a hero without a field or a text that is no number.
    int GetInputFieldValueHeroShard(const std::string& nameCode) const;
    void UpdateShardNum(const std::string& nameCode, UiTextField& field) const;

    void OnCreate() override;

    Ref<UiTextField> m_EdtConfigTest, m_EdtLevel, m_EdtBestChapter;
    Ref<UiLabel> m_LbUserSegment;
    Ref<UiToggle> m_ToggleTier_NonSpender, m_ToggerTier_Minnow, m_ToggerTier_Dolphin, m_ToggerTier_Whale;
    Ref<UiTextField> m_EdtAdCount, m_EdtIAPCount, m_EdtIAPValue, m_EdtLoginDayCount, m_EdtSessionCount, m_EdtSeriLose,
        m_EdtSeriWin, m_EdtWinAfterPurchase, m_EdtWinAfterPurchase10;
    Ref<UiTextField> m_EdtGold, m_EdtRuby, m_EdtStamina, m_EdtEventToken, m_EdtEXP, m_EdtHeroMaterial;
    Ref<UiTextField> m_EdtKnightShard, m_EdtPirateKingShard, m_EdtNinjaShard, m_EdtWitchShard, m_EdtDraculaShard,
        m_EdtSantaShard, m_EdtSnowyShard;
    Ref<UiTextField> m_EdtRandomShard, m_EdtFortuneShard;
    Ref<UiTextField> m_EdtRune, m_EdtGoldKey, m_EdtSilverKey, m_EdtReviveTicket, m_EdtSelectItemChestS,
        m_EdtSelectItemChestEpic, m_EdtAdWatchedToday, m_EdtAdSEquipmentOffer;

private:
    // Parses the field and, on a number, stores it and saves; with `segment` the segment is worked out again. The
    // layout then shows the save afresh.
    void Store(const Ref<UiTextField>& field, bool segment,
               const std::function<void(DBGameData&, DBUserProperty&, int)>& store);
    // The country tier's switches, each with its tier.
    std::array<std::pair<Ref<UiToggle>, MyUserSegment>, 4> TierSwitches() const;
    // The field of a hero's shards, none for a hero without one.
    Ref<UiTextField> ShardField(const std::string& nameCode) const;
};
