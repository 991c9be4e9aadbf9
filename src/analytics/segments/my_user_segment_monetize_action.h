#pragma once

// How the game is tuned for the player's segment.
struct MyUserSegmentMonetizeAction {
    // Multiplies the strength of a run's enemies.
    float m_Difficulty = 1.0f;
    // Added to 1 to scale the gold and experience of a quick patrol claimed through an ad.
    float m_ResourceBonus_Patrol = 0;
    float m_ResourceBonus_Shop = 0;
    bool m_ShowAd_Inter = false;
    bool m_ShowAd_Reward = true;
    bool m_ShowAd_Banner = false;
    bool m_ShowAd_AppOpen = false;
    // Push the remove-ads pack: offered more often, and sold by the skip-ad buttons.
    bool m_Focus_RemoveAds = false;
    bool m_Focus_AdsChestShop = false;
};
