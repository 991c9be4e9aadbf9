/*
 * Shows the chapter chests as a row sliding past fixed markers and lets the player claim the
 * current one, plainly or doubled for an advert. The first Show builds the items, and later ones
 * only find the first unclaimed chest and lay out its neighbours. Both claim buttons end in
 * AfterClaim, which on success slides the row on by one, logs the claim and plays the reward.
 * currentAchie is the shared state: the info, the buttons and the slide all read it, and it is
 * empty once nothing is left to claim.
 */
#include "home/world_achievements/popup_world_achievement.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievement_marks.h"
#include "data/rewards/base_response.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/user_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/world_achievements/item_world_achievement.h"
#include "home/world_achievements/world_achievement_rules.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/rewards.h"

namespace {

constexpr int kLastWorld = 40;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHideAfterExit = 1;
constexpr int kCurrentSlot = 2;

// "World3-300-x" logs "300".
std::string TimeOf(const std::string& achieveId) {
    const size_t dash = achieveId.find('-');
    if (dash == std::string::npos) return "";
    const size_t end = achieveId.find('-', dash + 1);
    // For "World3-300-x" the dashes are at 6 and 10, so three characters are taken from 7. Without
    // a second dash the rest of the id is taken.
    return achieveId.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

// Its place among the goals of its world, from 1.
int LevelOf(const DBAchievement& achievement) {
    // The goals of one world share a type, so the position in this list is the level. An id that
    // is not found counts as 1.
    const auto rows = DBHelper::GetListAchievementByType(achievement.type);
    const auto found = std::ranges::find_if(
        rows, [&](const Shared<DBAchievement>& row) { return row->achieveId == achievement.achieveId; });
    return found == rows.end() ? 1 : static_cast<int>(found - rows.begin()) + 1;
}

}  // namespace

void PopupWorldAchievement::OnCreate() {
    // A copy that does not get to be the instance stops here and binds no back key.
    if (!ClaimInstance(*this)) return;
    // The device's back key leaves it open: only its close button shuts it.
    BindBackPress();
}

void PopupWorldAchievement::Show() {
    SingletonPopup::Show();
    if (first_load) GetListAchievement();
    UpdateUI();
    if (UIHeader* header = UIHeader::instance()) header->Hide();
}

void PopupWorldAchievement::Hide() {
    // Chests may have been taken while the popup was open, so the home scene checks its own again.
    if (SceneHome* home = SceneHome::instance()) home->CheckChapterChest();
    SingletonPopup::Hide();
    if (UIHeader* header = UIHeader::instance()) header->Show();
}

void PopupWorldAchievement::GetListAchievement() {
    const int best = UserData::GetBestWorld();
    // Stays at the last world when the loop finds all those before it fully claimed; that world
    // needs no test of its own.
    int first = kLastWorld;
    for (int world = 1; world < kLastWorld; ++world) {
        const Shared<DBWorldConfig> config = DBHelper::GetWorldByIndex(world);
        if (!config || !WorldUtils::HasReceiveAllAchievement(*config)) {
            first = world;
            break;
        }
    }
    const Prefab<ItemWorldAchievement> prefab =
        GameUtils::LoadPrefabUI("ItemWorldAchievement", ItemWorldAchievement::kTemplate).As<ItemWorldAchievement>();
    // Begins one world early, so that the first unclaimed chest has a claimed one on its left, and
    // ends one world past the best. With first 4 and best 5 the row covers worlds 3 to 6; with
    // first 1 the lower end is held at 1.
    for (int world = std::max(1, first - 1); world <= std::min(kLastWorld, best + 1); ++world) {
        if (!DBHelper::GetWorldByIndex(world)) continue;
        const std::vector<Shared<DBAchievement>> rows = WorldUtils::GetWorldAchievements(world);
        for (size_t i = 0; i < rows.size(); ++i) {
            ItemWorldAchievement& item = prefab.Instantiate({.parent = &*flagHolder});
            UiRect& rect = UiRect::Of(item.GetNode());
            // Taken out of the parent's layout, which would otherwise override the positions that
            // PlaceAt sets.
            rect.SetIgnoresLayout(true);
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            item.SetAchievement(rows[i], world, i + 1 == rows.size());
            // Starts hidden; UpdateUI and DoTranfAnim turn on the few rows that are in view.
            item.GetNode().SetActive(false);
            listItemChievement.emplace_back(item);
        }
    }
    first_load = false;
}

// The first unclaimed row in list order, whether or not its goal is reached yet, or -1 when all
// are claimed.
int PopupWorldAchievement::CurrentIndex() const {
    for (size_t i = 0; i < listItemChievement.size(); ++i) {
        const Ref<ItemWorldAchievement>& row = listItemChievement[i];
        if (row && !AchievementUtils::GetAchievementComplete(row->dbAchievement->achieveId)) return static_cast<int>(i);
    }
    return -1;
}

void PopupWorldAchievement::UpdateUI() {
    if (listItemChievement.empty()) return;
    ShowInfo(true);

    const int current = CurrentIndex();
    if (current < 0) return ShowFullState();
    currentAchie = listItemChievement[current];
    for (int i = 0; i < static_cast<int>(listItemChievement.size()); ++i) {
        ItemWorldAchievement& row = *listItemChievement[i];
        // A slide still running would pull the row away from the marker it is about to be put on.
        Tweens::Kill(row.GetNode());
        const int offset = i - current;
        row.GetNode().SetActive(offset >= -1 && offset <= 1);
        // The current chest takes slot 2 and its neighbours slots 1 and 3. Slots 0 and 4 are the
        // outer ends, used only by the slide.
        if (offset >= -1 && offset <= 1) PlaceAt(row, kCurrentSlot + offset);
    }
    ShowCurrentInfo();
    ShowClaimButtons();
}

void PopupWorldAchievement::ShowFullState() {
    // With this empty, both claim handlers return at once.
    currentAchie = {};
    ShowInfo(false);
    // ShowInfo leaves this button alone, because in the normal state it depends on whether the
    // chest can be claimed.
    m_DoubleRewardAdBtn->SetActive(false);
}

void PopupWorldAchievement::ShowInfo(bool show) {
    m_FlagHolder->SetActive(show);
    m_Rewards->SetActive(show);
    txtDesc->GetNode().SetActive(show);
    m_BtnClaim->SetActive(show);
    m_FullText->SetActive(!show);
}

void PopupWorldAchievement::PlaceAt(ItemWorldAchievement& row, int slot) {
    Node& marker = *listRect[slot];
    UiRect::Of(row.GetNode()).SetAnchoredPosition(UiRect::Of(marker).AnchoredPosition());
    row.GetNode().SetLocalScale(marker.LocalScale());
}

// Needs currentAchie to be set; both callers set it just before.
void PopupWorldAchievement::ShowCurrentInfo() {
    const DBAchievement& achievement = *currentAchie->dbAchievement;
    if (WorldUtils::IsTopAchievement(achievement)) {
        txtDesc->SetText(LanguageUtils::GetLocalizeShort("world_achieve_complete", LanguageCategory::Home));
    } else {
        txtDesc->SetText(
            StringUtils::Replace(LanguageUtils::GetLocalizeShort("world_achieve_time", LanguageCategory::Home), "{x}",
                                 std::to_string(achievement.value / 60)));
    }
    gachaBoxItem->ShowOfferData(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(achievement.rewards));
}

void PopupWorldAchievement::ShowClaimButtons() {
    const bool receivable = currentAchie && WorldUtils::CanReceiveAchievement(*currentAchie->dbAchievement);
    // The claim button stays in place and only changes its sprite, which is why ClickClaim tests
    // the chest again. The advert button disappears altogether.
    btnClaim->SetSprite(GameUtils::LoadButtonGreen(receivable));
    m_DoubleRewardAdBtn->SetActive(receivable);
}

void PopupWorldAchievement::DoTranfAnim() {
    const auto found = std::ranges::find(listItemChievement, currentAchie);
    const int old = static_cast<int>(found - listItemChievement.begin());
    // Nothing follows the last chest, so claiming it leads to the full state.
    if (found == listItemChievement.end() || old + 1 >= static_cast<int>(listItemChievement.size()))
        return ShowFullState();
    currentAchie = listItemChievement[old + 1];
    // Four rows move one slot to the left: the one leaving, the claimed one, the new current one
    // and the one coming in. If row 4 was claimed, rows 3, 4, 5 and 6 go from slots 1, 2, 3 and 4
    // to slots 0, 1, 2 and 3. listRect therefore needs five markers.
    for (int n = 0; n < 4; ++n) {
        const int index = old - 1 + n;
        // Near either end of the list some of the four do not exist.
        if (index < 0 || index >= static_cast<int>(listItemChievement.size())) continue;
        ItemWorldAchievement& row = *listItemChievement[index];
        Node& node = row.GetNode();
        Tweens::Kill(node);
        node.SetActive(true);
        // Put on its starting marker first, so that a slide cut short by a quick second claim does
        // not begin from a halfway position.
        PlaceAt(row, n + 1);
        Node& target = *listRect[n];
        Tweens::MoveAnchored(UiRect::Of(node), UiRect::Of(target).AnchoredPosition(), kSlideSeconds);
        Tweens::Scale(node, target.LocalScale(), kSlideSeconds);
        // The leaving row is hidden after 1 second, well after its slide of 0.5 seconds has ended.
        // The Ref is tested because the node may be destroyed in between.
        if (n == 0)
            Tweens::Sequence(node).AppendInterval(kHideAfterExit).AppendCallback([exited = Ref<Node>(node)] {
                if (exited) exited->SetActive(false);
            });
    }
    ShowCurrentInfo();
    ShowClaimButtons();
}

void PopupWorldAchievement::ClickClaim() {
    if (!currentAchie || !WorldUtils::CanReceiveAchievement(*currentAchie->dbAchievement)) return;
    ClickReceiveAchievement(*currentAchie->dbAchievement);
}

void PopupWorldAchievement::ClickClaimX2() {
    if (!currentAchie || !WorldUtils::CanReceiveAchievement(*currentAchie->dbAchievement)) return;
    ClickReceiveAchievementX2(*currentAchie->dbAchievement);
}

// The achievement is passed by value, since the coroutine goes on after its caller has returned
// and must not depend on the row's data.
Task<> PopupWorldAchievement::ClickReceiveAchievement(DBAchievement achievement) {
    const BaseRewardResponse response = co_await APIHelper::ReceiveAchievement(achievement);
    co_await AfterClaim(response, achievement, false);
}

Task<> PopupWorldAchievement::ClickReceiveAchievementX2(DBAchievement achievement) {
    // If the advert does not report success, nothing is claimed and the chest stays as it was.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("world_achievement_ad")) co_return;
    // A plain claim may have taken the chest while the advert played: it pays once.
    if (!WorldUtils::CanReceiveAchievement(achievement)) co_return;
    const BaseRewardResponse response = co_await APIHelper::ReceiveAchievement(achievement, 2);
    co_await AfterClaim(response, achievement, true);
}

Task<> PopupWorldAchievement::AfterClaim(BaseRewardResponse response, DBAchievement achievement, bool byAd) {
    // On failure the row does not move, so the same chest can be tried again.
    if (response.success < 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    // The slide starts without being awaited, and it moves currentAchie on to the next chest. The
    // log below must therefore use the achievement passed in.
    DoTranfAnim();
    TKGameLog::LogEvent("chapter_chest_claim", {{"chapter_id", achievement.achieveId},
                                                {"achieveId", achievement.achieveId},
                                                {"time", TimeOf(achievement.achieveId)},
                                                {"level", LevelOf(achievement)},
                                                {"claim_ad", byAd ? "true" : "false"}});
    // Awaited last, so the claim's task ends only when the reward show is over.
    co_await RewardShower(response.data, true).ShowReward(true);
}
