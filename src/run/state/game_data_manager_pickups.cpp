/*
 * Gives pickups their value and adds what is collected to the run's totals and its reward. The
 * running totals are floats, while the reward holds whole numbers that are written afresh from
 * them at each pickup.
 */
#include "data/rewards/offer_data.h"
#include "engine/core/math.h"
#include "run/state/game_data_manager.h"
#include "run/state/hero_in_play.h"

float GameDataManager::GetEXPValue(EXPItem item) const {
    switch (item) {
        case EXPItem::BigGreen:
            return m_BigGreenExpValue;
        case EXPItem::Blue:
            return m_BlueExpValue;
        case EXPItem::Yellow:
            return m_YellowExpValue;
        // Any other item counts as the smallest green one.
        default:
            return m_GreenExpValue;
    }
}

float GameDataManager::GetGoldValue(GoldDropType type) const {
    switch (type) {
        case GoldDropType::Gold3:
            // m_GoldScale is applied here, so a bag worth 10 at a scale of 1.5 gives 15 before the
            // hero's bonus.
            return m_BagOfGoldValue * m_GoldScale;
        case GoldDropType::Gold2:
            return m_PileOfGoldValue * m_GoldScale;
        default:
            return m_GoldValue * m_GoldScale;
    }
}

// The hero's bonus only ever adds.
void GameDataManager::CollectCoin(float value) {
    const HeroModel* stats = HeroStatsInPlay();
    const float bonus = stats ? stats->m_Stat_BonusGold + stats->m_Stat_BonusGoldEquipment : 0;
    m_CoinCollected += value + std::max(0.0f, bonus * value);
    // Truncating the total rather than each pickup keeps the fractions: two pickups of 1.3 make
    // 2.6 and show as 2, and a third makes 3.9 and shows as 3.
    m_GameReward->gold = TruncateToInt(m_CoinCollected);
    m_OnUpdateCoin(m_CoinCollected);
    if (HeroController* hero = HeroInPlay()) hero->OnHeroCollectGold();
}

void GameDataManager::CollectEventToken(float value) {
    _EventItemCollected += value;
    m_GameReward->season_event_token = TruncateToInt(_EventItemCollected);
    m_OnUpdateEventToken(_EventItemCollected);
}

void GameDataManager::CollectOffer(const Shared<OfferData>& offer) {
    m_GameReward->AddOffer(offer);
}
