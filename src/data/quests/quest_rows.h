#pragma once

#include <string>

#include "data/rewards/item_reward_data_config.h"

// What the quests count. Tables and saves hold the names.
GV_ENUM(DailyQuestVariable, Login, PlayMainChapter, OpenChest, QuickPatrol, GetStamina, PlayChallengeMode,
        UpgradeEquipment, BuyShopItem, NormalPatrol, PurchaseShop, UpgradeHero, DailyToken);
GV_ENUM(WeeklyQuestVariable, Login, MergeEquipment, KillEnemy, KillBoss, PlayMainChapter, OpenChest, WeeklyToken);
GV_ENUM(GameAchievementVariable, Login, MergeEquipment, KillEnemy, PlayMainChapter, SpentRuby, EquipmentLevel,
        ClaimPatrolGold, AccLevel, BuyStaminaByRuby, UpgradeTalent, PurchaseShop, PlayChallengeMode, KillBoss,
        OpenChest);

// A goal that is met once the count of `variable` reaches `value`.
struct QuestRow {
    int id = 0;
    int version = 0;
    std::string questId;
    std::string type;  // tells a quest from a token chest
    RewardList rewards;
    std::string variable;
    int value = 0;

    GV_FIELDS(id, version, questId, type, NullIfEmpty(rewards), variable, value);

    std::string getId() const { return questId; }
};

struct DBDailyQuest : QuestRow {};
struct DBWeeklyQuest : QuestRow {};
// A lifetime goal. The rows of one variable form a ladder, in table order.
struct DBGameAchievement : QuestRow {};
