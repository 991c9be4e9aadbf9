/*
 * Builds the scrolling list of challenge chapters and the missions inside each one. The adapter
 * waits briefly, fills m_Data with world numbers and has Rebuild match one row to each entry; a
 * row then loads its world's missions and hands them to its mission items. A mission item reads
 * its state from the saved progress whenever it is bound or claimed, so the face it shows is not
 * stored anywhere else. Rows and items listen for language changes only while enabled.
 */
#include "home/battle/challenge_chapter_list.h"

#include <algorithm>

#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/challenge/challenge_mode.h"
#include "data/enums/mission_difficulty.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "home/scene/scene_home.h"
#include "home/world_map/item_world.h"
#include "progression/chapters/challenge_missions.h"
#include "rewards/icons/item_reward.h"

namespace {

constexpr float kFillDelay = 0.5f;

// The term is the lookup key for the translated name, and the fallback is the English text passed
// along with it.
struct Difficulty {
    const char* term;
    const char* fallback;
    MissionDifficulty difficulty;
};

// By the mission's number, from 1.
constexpr Difficulty kDifficulties[] = {
    {"easy", "Easy", MissionDifficulty::Easy},
    {"normal", "Normal", MissionDifficulty::Normal},
    {"hard", "Hard", MissionDifficulty::Hard},
};

// Mission numbers start at 1, so number 1 gives Easy at index 0 and number 3 gives Hard at index
// 2. Numbers such as 0 or 4 give null, which callers must test.
const Difficulty* DifficultyOf(int number) {
    if (number < 1 || number > static_cast<int>(std::size(kDifficulties))) return nullptr;
    return &kDifficulties[number - 1];
}

}  // namespace

void ChallengePlayItem::SetChallengeMode(const Shared<DBChallengeMode>& row) {
    m_Challenge = row;
    // Only the first reward is shown. The test is needed because front() on an empty vector is
    // undefined.
    if (!row->rewards.empty()) {
        ItemRewardDataConfig first = row->rewards.front().Clone();
        m_Reward->SetData(first);
    }
    const Difficulty* difficulty = DifficultyOf(row->number);
    m_TxtDifficulty->GetNode().SetActive(difficulty != nullptr);
    if (difficulty) m_Background->SetColor(MyUtils::GetDifficultColor(difficulty->difficulty));
    OnLocalizeChange();
    UpdateMissionStatus();
}

void ChallengePlayItem::OnLocalizeChange() {
    // A language change can arrive while the item is enabled but has no mission yet.
    if (!m_Challenge) return;
    if (const Difficulty* difficulty = DifficultyOf(m_Challenge->number))
        m_TxtDifficulty->SetText(
            LanguageUtils::GetLocalizeString(difficulty->term, difficulty->fallback, LanguageCategory::Common));
}

void ChallengePlayItem::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &ChallengePlayItem::OnLocalizeChange);
}

void ChallengePlayItem::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

// Starts from everything hidden and then turns on the parts of one face, so no part of an earlier
// state can linger. The tests run in order: locked, then unfinished, then claimed, and what
// remains is a finished mission whose reward still waits.
void ChallengePlayItem::UpdateMissionStatus() {
    if (!m_Challenge) return;
    const ChallengeMissions::MissionStatus status =
        ChallengeMissions::GetMissionStatus(DBHelper::Progress(), m_Challenge->world, m_Challenge->number);
    for (const Ref<Node>& part :
         {m_Cover, m_LockedLabel, m_LockIcon, m_ClaimedLabel, m_CheckIcon, m_BtnPlay, m_BtnClaim, m_Badge})
        part->SetActive(false);
    if (!status.unlocked) {
        for (const Ref<Node>& part : {m_Cover, m_LockedLabel, m_LockIcon}) part->SetActive(true);
    } else if (!status.complete) {
        m_BtnPlay->SetActive(true);
        m_PlayBackground->SetSprite(GameUtils::LoadButtonYellow(true));
    } else if (status.claimed) {
        for (const Ref<Node>& part : {m_Cover, m_ClaimedLabel, m_CheckIcon}) part->SetActive(true);
    } else {
        m_BtnClaim->SetActive(true);
        m_Badge->SetActive(true);
    }
}

void ChallengePlayItem::OnClickPlay() {
    if (!m_Challenge) return;
    if (SceneHome* home = SceneHome::instance()) home->DoStartChallenge(m_Challenge->index);
}

void ChallengePlayItem::OnClickGetReward() {
    if (!m_Challenge) return;
    // The claim is marked before its reveal begins, so the entry shows claimed at once.
    ChallengeMissions::ClaimReward(m_Challenge);
    UpdateMissionStatus();
}

void ChallengeModeChapter::SetChallenge(int worldId) {
    m_WorldIndex = worldId;
    // Rows are reused for other worlds, so the slots are cleared first: going from three missions
    // to two would otherwise leave the third slot showing the old one.
    for (const Ref<ChallengePlayItem>& mission : m_Missions) mission->SetActive(false);
    if (const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(worldId)) m_World->SetWorldAnimOnly(world);
    OnLocalizeChange();
    const std::vector<Shared<DBChallengeMode>> rows = DBHelper::GetlistChallengeByChapter(worldId);
    // Guards both ways: three missions with five slots fill three, and five missions with three
    // slots also fill three.
    const size_t shown = std::min(rows.size(), m_Missions.size());
    for (size_t i = 0; i < shown; ++i) {
        m_Missions[i]->SetActive(true);
        m_Missions[i]->SetChallengeMode(rows[i]);
    }
}

void ChallengeModeChapter::OnLocalizeChange() {
    // Zero is the starting value and means that no chapter has been bound yet.
    if (m_WorldIndex < 1) return;
    // World 3 looks up WORLD_3 with the fallback World 3, so without a translation the title would
    // read "3. World 3".
    const std::string name = LanguageUtils::GetLocalizeString(
        fmt::format("WORLD_{}", m_WorldIndex), fmt::format("World {}", m_WorldIndex), LanguageCategory::Home);
    m_TxtTitle->SetText(fmt::format("{}. {}", m_WorldIndex, name));
}

void ChallengeModeChapter::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &ChallengeModeChapter::OnLocalizeChange);
}

void ChallengeModeChapter::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void ChallengeChapterListAdapter::OnCreate() {
    // Rebuild makes its rows from this template, so it has to be loaded before any data is set;
    // onInitComplete tells listeners when that is done.
    m_ItemTemplate = Prefab<>::Load(kItemTemplate);
    CallIfSet(onInitComplete);
}

void ChallengeChapterListAdapter::SetChallengeMap(int best_world) {
    RetrieveDataAndUpdate(best_world);
}

void ChallengeChapterListAdapter::RetrieveDataAndUpdate(int count) {
    // Drops a fill that is still waiting, so two quick calls end in one fill with the later count
    // and one completion call.
    StopAllRoutines();
    StartRoutine(FillLater(count));
}

Routine ChallengeChapterListAdapter::FillLater(int count) {
    co_await Seconds(kFillDelay);
    std::vector<ChallengeModeChapterListItemModel> items;
    // Worlds count from 1 and stop at the cap: with a cap of 40, a count of 55 lists 40 chapters.
    // A count of 0 lists none and still reports completion.
    for (int world = 1; world <= std::min(count, ChallengeMissions::kMaxChapters); ++world) items.push_back({world});
    SetItems(std::move(items));
    // Called after the rows exist, so a listener may use FindChapter straight away.
    CallIfSet(onCompleteSetChallenge);
}

void ChallengeChapterListAdapter::AddItemsAt(int index, const std::vector<ChallengeModeChapterListItemModel>& items) {
    // An index past the end appends and a negative one inserts at the front. The items must not be
    // m_Data itself, since a vector cannot insert its own range.
    index = std::clamp(index, 0, static_cast<int>(m_Data.size()));
    m_Data.insert(m_Data.begin() + index, items.begin(), items.end());
    Rebuild();
}

void ChallengeChapterListAdapter::RemoveItemsFrom(int index, int count) {
    index = std::clamp(index, 0, static_cast<int>(m_Data.size()));
    // The count is limited by the index already clamped above: with 5 entries, index 3 and count
    // 10, two are removed.
    count = std::clamp(count, 0, static_cast<int>(m_Data.size()) - index);
    m_Data.erase(m_Data.begin() + index, m_Data.begin() + index + count);
    Rebuild();
}

void ChallengeChapterListAdapter::SetItems(std::vector<ChallengeModeChapterListItemModel> items) {
    m_Data = std::move(items);
    Rebuild();
}

// Keeps m_Rows the same length as m_Data, with row i showing entry i. Whoever changes m_Data must
// call this afterwards.
void ChallengeChapterListAdapter::Rebuild() {
    while (m_Rows.size() < m_Data.size()) {
        Node& item = m_ItemTemplate.Instantiate({.parent = &*m_Content});
        const Ref<Node> row = item.FindDescendant("ChallengeItem");
        // An empty reference is stored when the node is not found, so that the later rows keep
        // their positions; the loops below test for it.
        m_Rows.push_back(row ? row->Get<ChallengeModeChapter>() : Ref<ChallengeModeChapter>());
    }
    while (m_Rows.size() > m_Data.size()) {
        // The component sits on the ChallengeItem node, so the node above it is the one removed,
        // and renamed below. This counts on ChallengeItem being a direct child of the template's
        // root.
        if (m_Rows.back()) m_Rows.back()->GetNode().Parent()->Destroy();
        m_Rows.pop_back();
    }
    // Existing rows are bound again too, because an insertion at the front shifts the world that
    // belongs to each position.
    for (size_t i = 0; i < m_Data.size(); ++i) {
        if (!m_Rows[i]) continue;
        m_Rows[i]->GetNode().Parent()->SetName(fmt::format("Chapter{}", m_Data[i].worldID));
        m_Rows[i]->SetChallenge(m_Data[i].worldID);
    }
}

// Searches the rows built so far, so during the fill delay it still answers from the previous
// list. The result is empty when no row matches.
Ref<ChallengeModeChapter> ChallengeChapterListAdapter::FindChapter(int worldId) const {
    for (const Ref<ChallengeModeChapter>& row : m_Rows)
        if (row && row->m_WorldIndex == worldId) return row;
    return {};
}
