#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/timed_events/event_daily_quest_model.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "events/shared/event_daily_quest_book.h"

class EventDailyQuestItem;
class EventSpecialQuestItem;
class UiLabel;

// The daily quests of a timed event: today's easy and hard lists with the time left in the day, and the reward for
// claiming them all. A quest is claimed once it is done; an easy one may be skipped for an advert and a hard one (or an
// easy one, where adverts do not skip) swapped for another for rubies. Whose quests they are, the event's book says.
//
// The rows are built at the first showing and again whenever they no longer hold today's shown quests, after a new day
// or a new window, so that the tab never offers quests that no longer score.
class EventDailyQuestPanel : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Events/EventDailyQuestPanel";

    void SetBook(std::unique_ptr<EventDailyQuestBook> book);
    EventDailyQuestBook* Book() const { return m_Book.get(); }

    // What a showing does: builds or refreshes the rows and starts the day's countdown.
    void Show();
    void InitQuest();
    void UpdateUI();
    void ClearQuest();
    void CheckTimeDailyQuest();

    void OnClaimQuest(EventDailyQuestModel model);
    void OnClaimAdQuest(EventDailyQuestModel model);
    void OnClaimSpecialQuest(std::string questId);
    void OnClickGoto(EventDailyQuestType type);
    void OnClickResetQuest(std::string questId, int index, int price);

    const std::vector<Ref<EventDailyQuestItem>>& EasyItems() const { return list_quest_easy; }
    const std::vector<Ref<EventDailyQuestItem>>& HardItems() const { return list_quest_hard; }

    Ref<UiLabel> txtEasyTitle, txtHardTitle, txtSpecialAchievementTitle, txtEasyTimer, txtHardTimer;
    Ref<Node> easyQuestContain, hardQuestContain, specialAchievementContain;
    Ref<EventSpecialQuestItem> special_achievement;
    std::vector<Ref<EventDailyQuestItem>> list_quest_easy, list_quest_hard;
    std::optional<EventDailyQuestModel> next_quest_easy, next_quest_hard;
    bool first_load = true;

protected:
    void OnDisable() override;

private:
    Task<> Claim(EventDailyQuestModel model, bool byAd);
    Task<> ClaimSpecial(std::string questId);
    void FillList(std::string_view difficulty, Node& holder, std::vector<Ref<EventDailyQuestItem>>& items);
    void UpdateResetButtons();
    bool HoldsTodaysQuests() const;
    bool AllClaimed() const;

    std::unique_ptr<EventDailyQuestBook> m_Book;
};
