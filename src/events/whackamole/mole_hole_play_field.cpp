/*
 * Plays a timed game over a field of holes and pays for it at the end. SetupMoleField wires the
 * hammer, the holes and their callbacks; OnClickStartGame runs a countdown, then GameLoop counts
 * the time and sends out orcs until it is up. Kills change score at once, while animScore, the
 * number on the label, follows when the flying text lands. The end leads through
 * WhackAMoleGameOver and OnGameOver to GetSmashPointReward, which saves, shows the reward and
 * resets. isPlaying covers countdown and game, m_Scoring the stretch from there until the reward
 * is saved.
 */
#include "events/whackamole/mole_hole_play_field.h"

#include <cmath>

#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/whackamole/mole_hole.h"
#include "events/whackamole/whack_a_mole_reward_shower.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"

namespace {

constexpr float kFlySeconds = 1;
constexpr float kPopSeconds = 0.3f;
// Seconds left at which the clock turns red; exactly 5 is already red.
constexpr float kRedFrom = 5;

// Creates the record in the save at first use, so callers can read and write through the reference
// without a null test.
WhackAMoleData& FieldMoles() {
    Shared<WhackAMoleData>& moles = DBHelper::Progress().mini_event_whackamole_data;
    if (!moles) moles = MakeShared<WhackAMoleData>();
    return *moles;
}

std::string Decimal(double value) {
    // The clock can overshoot by part of a frame; the clamp shows -0.02 as 0 instead of a negative
    // time.
    return LocaleFormat::Fixed(std::max(0.0, value), 2);
}

}  // namespace

void MoleHolePlayField::OnCreate() {
    if (hammer) hammer->SetActive(false);
    if (coolDownHolder) coolDownHolder->SetActive(false);
}

std::string MoleHolePlayField::Label(std::string_view key, std::string_view fallback) const {
    return LanguageUtils::GetLocalizeString(key, fallback, EnumName(LanguageCategory::MiniEvent));
}

void MoleHolePlayField::SetupMoleField() {
    LoadConfig();
    animHammer->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) { OnHammerSmashDown(event); });
    for (const Ref<MoleHole>& hole : moleHoles) {
        MoleHole& each = *hole;
        hole->GetNode().Add<UiButton>().m_OnClick.Add(
            this, [this, &each] { each.OnClickHole(*hammer, *animHammer, animSmashNamecode); });
        hole->onDie = Bind(this, [this](Vec2 position) {
            StartPointFlyEffect(position);
            AddMoleKill();
        });
        hole->onGetMoleReward = Bind(this, [this](MoleHoleType type) { GetMoleReward(type); });
    }
    UpdateUI();
}

void MoleHolePlayField::LoadConfig() {
    config = WhackAMoleConfig::Load();
}

void MoleHolePlayField::OnClickStartGame() {
    if (IsGameUnderWay()) return;
    coolDownHolder->SetActive(true);
    txtSpecialMoleAppear->SetActive(
        WhackAMoleRules::IsSpecialGame(FieldMoles().total_play_time, config.matchesPerSpecialMole));
    // Set ahead of the countdown, so that ClearUnFinishGameIfExits treats a game that is still
    // counting down as one to clear away.
    isPlaying = true;
    animCountDown->Set(0, "countdown", false).OnComplete(Bind(this, [this] {
        coolDownHolder->SetActive(false);
        // Needed again after the last game's reset, because a text still flying at that time may
        // have written animScore since.
        ResetGame();
        RestartRoutine(m_Loop, GameLoop());
    }));
}

void MoleHolePlayField::ResetGame() {
    score = {};
    animScore = currentMoleKill = smashDownCount = 0;
    whackAMoleGameTimer = spawnTimer = 0;
    txtScore->SetText(Label("score", "Score") + ": 0");
    txtTimeRemain->SetText(Label("time", "Time") + ": " + Decimal(0));
}

Routine MoleHolePlayField::GameLoop() {
    bool specialSpawned = false;
    const bool special = WhackAMoleRules::IsSpecialGame(FieldMoles().total_play_time, config.matchesPerSpecialMole);
    txtTimeRemain->SetText(Label("time", "Time") + ": " + Decimal(WhackAMoleRules::kGameSeconds));
    while (true) {
        if (whackAMoleGameTimer > WhackAMoleRules::kGameSeconds) {
            txtTimeRemain->SetText(Label("time", "Time") + ": <color=red>" + Decimal(0) + "</color>");
            WhackAMoleGameOver();
            co_return;
        }
        const float delta = Time::Delta();
        whackAMoleGameTimer += delta;
        spawnTimer += delta;
        UpdateTime();
        const int level = GetCurrentLevel();
        // spawnSpeeds holds the wait between two orcs at each level: with 0.8 there and a
        // spawnTimer of 0.5 the loop lets a frame pass. A level past the end of the table sends
        // out nothing.
        if (level >= std::ssize(config.spawnSpeeds) || spawnTimer < config.spawnSpeeds[level]) {
            co_await NextFrame();
            continue;
        }
        MoleHole& hole = *moleHoles[Random::Range(0, kHoles)];
        // A taken hole costs a frame, not the turn: spawnTimer is kept, so the next pass draws a
        // hole again without a new wait.
        if (hole.isShowing) {
            co_await NextFrame();
            continue;
        }
        // In a special game the first orc sent out at the table's last level is the special one,
        // and it comes once.
        if (special && !specialSpawned && level == std::ssize(config.spawnSpeeds) - 1) {
            SpawnSpecialMole(level, hole);
            specialSpawned = true;
        } else {
            SpawnRandomMole(level, hole);
        }
    }
}

void MoleHolePlayField::UpdateTime() {
    const double left = WhackAMoleRules::kGameSeconds - whackAMoleGameTimer;
    txtTimeRemain->SetText(fmt::format("{}: <color={}>{}</color>", Label("time", "Time"),
                                       left <= kRedFrom ? "red" : "white", Decimal(left)));
}

void MoleHolePlayField::SpawnRandomMole(int level, MoleHole& hole) {
    hole.SetLevel(level);
    hole.Show(config.GetRandomMoleByLevel(level));
    spawnTimer = 0;
}

void MoleHolePlayField::SpawnSpecialMole(int level, MoleHole& hole) {
    hole.SetLevel(level);
    hole.Show(config.Row(MoleHoleType::Special) ? config.Row(MoleHoleType::Special) : config.Row(MoleHoleType::Normal));
    spawnTimer = 0;
}

void MoleHolePlayField::OnHammerSmashDown(std::string_view event) {
    if (event != animOnHitEventNamecode) return;
    if (isPlaying) ++smashDownCount;
    for (const Ref<MoleHole>& hole : moleHoles) hole->OnHammerSmashDown(*hammer);
}

void MoleHolePlayField::GetMoleReward(MoleHoleType type) {
    if (const auto row = config.Row(type)) score.AddMole(*row);
    if (type == MoleHoleType::Special) GetSpecialMoleReward();
}

void MoleHolePlayField::GetSpecialMoleReward() {
    const Shared<BaseRewardData> reward = WhackAMoleRules::GetSpecialMoleReward();
    // Saved ahead of the early return, so the save does not depend on there being an item to show.
    DBHelper::PersitGameData();
    const auto items = BaseRewardData::GetListItemRewardData(reward, RewardResultType::Original);
    if (items.empty()) return;
    itemRewardHolder->DestroyChildren();
    Node& icon = kit::Instance(ItemReward::kTemplate).Size(72).Build(*itemRewardHolder);
    if (const Ref<ItemReward> card = icon.GetInChildren<ItemReward>()) card->SetData(items.front());
    CountFXManager::ShowFXCountRewards(*itemRewardHolder);
}

void MoleHolePlayField::StartPointFlyEffect(Vec2 position) {
    while (!score.pointFlyQueue.empty()) {
        const WhackAMoleScore::Change change = score.pointFlyQueue.front();
        score.pointFlyQueue.pop_front();
        Node& text = kit::Text(change.text).Named("PointFly").At(kit::Anchor::Center, position).Build(*fieldHolder);
        UiLabel& label = *text.GetInChildren<UiLabel>();
        const bool number = change.text.front() != 'x';
        // A text that starts with x is not parsed and is drawn in gold. The others have to be
        // numbers, or stoi throws: 10 gets the good colour, 0 and -5 the bad one.
        const int value = number ? std::stoi(change.text) : 0;
        label.SetColor(!number ? kit::palette::kGold : value < 1 ? kit::palette::kBad : kit::palette::kGood);
        UiRect& rect = UiRect::Of(text);
        const Vec2 target = UiRect::Of(txtScore->GetNode()).AnchoredPosition();
        // The score that belongs to this change, copied because change ends with this pass of the
        // loop while the tween goes on.
        const int shown = change.score;
        Tweens::MoveAnchored(rect, target, kFlySeconds)
            .SetEase(Ease::InOutSine)
            .OnComplete(Bind(this, [this, shown, &text] {
                animScore = shown;
                text.Destroy();
                // UpdateUI writes 0 outside a game, so a text that lands after the end does not
                // bring the old score back to the label.
                UpdateUI();
                TweekScoreText();
            }));
    }
}

void MoleHolePlayField::TweekScoreText() {
    Node& node = txtScore->GetNode();
    txtScore->SetColor(kit::palette::kGood);
    Tweens::Scale(node, 1.2f, kPopSeconds).SetEase(Ease::InOutSine).OnComplete(Bind(this, [this] {
        Tweens::Scale(txtScore->GetNode(), 1.0f, kPopSeconds).OnComplete(Bind(this, [this] {
            txtScore->SetColor(kit::palette::kPaper);
        }));
    }));
}

void MoleHolePlayField::WhackAMoleGameOver() {
    for (const Ref<MoleHole>& hole : moleHoles) hole->Hide();
    coolDownHolder->SetActive(true);
    txtSpecialMoleAppear->SetActive(false);
    SoundConfig::getInstance().PlaySoundTimeUp();
    m_Scoring = true;
    isPlaying = false;
    animCountDown->Set(0, "time_up", false).OnComplete(Bind(this, [this] { OnGameOver(); }));
}

Task<> MoleHolePlayField::OnGameOver() {
    coolDownHolder->SetActive(false);
    // Logged ahead of the payout, since GetSmashPointReward goes on to zero the score and the
    // counts that the log reads.
    LogTrackMiniEvent();
    co_await GetSmashPointReward();
}

void MoleHolePlayField::LogTrackMiniEvent() {
    // With the offer bought, a score of 150 is logged as 300. The hit rate is kills over strikes,
    // so 12 kills in 20 strikes give 0.6, and a game without a strike gives 0 instead of a
    // division by zero.
    const bool doubled = MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole);
    TKGameLog::LogEvent("mini_event_whack_a_mole_timesup",
                        {{"current_day", std::to_string(DBHelper::GetCurrentMiniEventDay(MiniEventType::WhackAMole))},
                         {"point", score.currentScore * (doubled ? 2 : 1)},
                         {"hit_rate", smashDownCount > 0 ? static_cast<float>(currentMoleKill) / smashDownCount : 0.0f},
                         {"progress_point", FieldMoles().total_mole_kill + currentMoleKill}});
}

Task<> MoleHolePlayField::GetSmashPointReward() {
    const WhackAMoleRules::SmashResult result =
        WhackAMoleRules::GetSmashPointReward(config, score.currentScore, currentMoleKill);
    DBHelper::PersitGameData();
    // The reward is in: the popup may close and the panel come back.
    m_Scoring = false;
    // The reveal is started here but awaited last, so the field is reset, the offer checked and
    // onGameOver called without waiting for it to finish. It gets its numbers from result, which
    // ResetGame does not touch.
    Task<> shown = whackAMoleRewardShower->ShowShowAnimRevealAsync(result.score, result.bundle);
    ResetGame();
    UpdateUI();
    CheckShowOffers();
    CallIfSet(onGameOver);
    co_await std::move(shown);
}

void MoleHolePlayField::CheckShowOffers() {
    WhackAMoleData& moles = FieldMoles();
    // With a token left nothing is offered and the flag stays unset, so the offer can still come
    // after a later game. Once the flag is set, this method does not show it again.
    if (moles.first_time_show_offer || moles.mini_event_whackamole_token >= 1) return;
    moles.first_time_show_offer = true;
    PopupMiniEventOffer::getInstance().Show(MiniEventType::WhackAMole);
    DBHelper::SaveProgress();
}

void MoleHolePlayField::ClearUnFinishGameIfExits() {
    // A game whose time is up is being scored: it is not dropped.
    if (m_Scoring) return;
    // Stopped first, so that the loop sends out no orc after the holes are told to hide.
    StopRoutine(m_Loop);
    if (isPlaying) {
        for (const Ref<MoleHole>& hole : moleHoles) hole->Hide();
        coolDownHolder->SetActive(false);
    }
    ResetGame();
    UpdateUI();
    isPlaying = false;
}

void MoleHolePlayField::UpdateUI() {
    txtScore->SetText(Label("score", "Score") + ": " + (isPlaying ? std::to_string(animScore) : "0"));
    if (!isPlaying) txtTimeRemain->SetText(Label("time", "Time") + ": " + Decimal(0));
}
