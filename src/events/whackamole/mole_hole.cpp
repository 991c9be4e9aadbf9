/*
 * Runs one hole from the orc's appearance to its return into the pit. Show loads a row and starts
 * Timer, which ends in Hide; a hammer strike goes through CheckHit to OnHit, and the last hit
 * through OnDie, which also leads to Hide. isShowing is the gate they share: Show refuses while it
 * is set, and hits count only while it is set. SetLevel has to come before Show, because setup
 * picks the show time by level.
 */
#include "events/whackamole/mole_hole.h"

#include <string>

#include "data/mini_event/db_mini_event.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "events/whackamole/whack_a_mole_rules.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/string_utils.h"

namespace {

// Indexed by the numeric value of MoleHoleType, so the order and number of entries must follow
// that enum.
constexpr const char* kSkins[] = {"act1_orc1", "orc_boom", "act1_orc2", "orc_gold", "orc_S"};

struct Box {
    Vec2 corner, size;
};

// An object's box: its local position as the corner, and its own size.
Box BoxOf(Node& node) {
    UiRect& rect = UiRect::Of(node);
    return {rect.AnchoredPosition(), rect.Size()};
}

}  // namespace

void MoleHole::Show(const Shared<DBMiniEventWhackAMoleHole>& row) {
    if (isShowing || !row) return;
    SetupHole(row);
    PlayAppearSound();
    animHole->Set(0, "appear", false);
    animHole->Queue(0, "idle", true);
    RestartRoutine(m_Timer, Timer());
    isShowing = true;
    UpdateUI();
}

void MoleHole::SetupHole(const Shared<DBMiniEventWhackAMoleHole>& row) {
    dbWhackAMoleHole = row;
    holeType = ParseEnum<MoleHoleType>(row->mode_type).value_or(MoleHoleType::Normal);
    health = row->health;
    showTimes.clear();
    for (const std::string& entry : StringUtils::Split(row->show_time, '|')) {
        try {
            showTimes.push_back(std::stof(entry));
        } catch (const std::exception&) {
            // An unreadable entry still takes its place in the list, so the times after it keep
            // their level's index.
            showTimes.push_back(0);
        }
    }
    ResetTimer();
    ReloadSkin();
    ResetTimer();
}

void MoleHole::ReloadSkin() {
    animHole->SetSkin(kSkins[static_cast<int>(holeType)]);
    animHole->SetToSetupPose();
}

// A kind with fewer times than its level asks for stays out for its last one.
void MoleHole::ResetTimer() {
    if (showTimes.empty()) {
        showTimer = 0;
        return;
    }
    // With the times 3 and 2 and level 4, min(4, 1) gives index 1, so showTimer becomes 2.
    showTimer = showTimes[std::min<size_t>(level, showTimes.size() - 1)];
}

void MoleHole::PlayAppearSound() {
    SoundConfig& sound = SoundConfig::getInstance();
    switch (holeType) {
        case MoleHoleType::Boom:
            return sound.PlaySoundAppearBoom();
        case MoleHoleType::Gold:
        case MoleHoleType::Special:
            return sound.PlaySoundAppear2();
        default:
            return sound.PlaySoundAppear1();
    }
}

void MoleHole::UpdateUI() {
    healthTag->SetActive(isShowing);
    if (isShowing) txtHealth->SetText(std::to_string(health));
}

void MoleHole::SetLevel(int fieldLevel) {
    level = WhackAMoleRules::HoleLevel(fieldLevel);
}

Routine MoleHole::Timer() {
    while (showTimer > 0) {
        showTimer -= Time::Delta();
        co_await NextFrame();
        if (!isShowing) break;
    }
    Hide();
}

void MoleHole::Hide() {
    if (!isShowing) return;
    StopRoutine(m_Timer);
    animHole->Set(0, "pit_no", false).OnComplete(Bind(this, [this] {
        isShowing = false;
        UpdateUI();
    }));
}

void MoleHole::OnClickHole(Node& hammer, Rig& animHammer, std::string_view smashAnimation) {
    if (!hammer.IsActiveSelf()) hammer.SetActive(true);
    animHammer.Set(0, smashAnimation, false);
    // Putting the hammer at the hole's own position is what lets CheckHit compare the two at the
    // strike.
    UiRect::Of(hammer).SetAnchoredPosition(UiRect::Of(GetNode()).AnchoredPosition());
}

void MoleHole::OnHammerSmashDown(Node& hammer) {
    SoundConfig::getInstance().PlaySoundHammer();
    if (CheckHit(hammer)) OnHit();
}

bool MoleHole::CheckHit(Node& hammer) const {
    if (!isShowing) return false;
    // The hit box sits in the hole, and the hole beside the hammer in the field.
    Box mole = BoxOf(*hitbox);
    mole.corner += UiRect::Of(GetNode()).AnchoredPosition();
    const Box hit = BoxOf(hammer);
    // Boxes that merely touch do not count: a hammer at 100 with a width of 50 misses an orc box
    // that starts at 150, as 150 < 150 is false.
    return mole.corner.x < hit.corner.x + hit.size.x && hit.corner.x < mole.corner.x + mole.size.x &&
           mole.corner.y < hit.corner.y + hit.size.y && hit.corner.y < mole.corner.y + mole.size.y;
}

void MoleHole::OnHit() {
    // A beaten orc still counts as showing while its animations play; the health test keeps a
    // further strike from scoring it twice.
    if (!isShowing || health <= 0) return;
    SoundConfig::getInstance().PlaySoundMoleHitted();
    --health;
    if (health <= 0) {
        OnDie();
    } else {
        animHole->Set(0, "shocked", false);
        animHole->Queue(0, "wake_up", false);
        animHole->Queue(0, "idle", true);
    }
    UpdateUI();
}

void MoleHole::OnDie() {
    // The reward has to come before onDie: the field adds the orc to its score here, and its onDie
    // handler then sends the queued score changes flying.
    GetMoleReward();
    animHole->Set(0, "shocked", false).OnComplete(Bind(this, [this] { Hide(); }));
    animHole->Queue(0, "disappear", false);
    if (holeType == MoleHoleType::Boom) {
        SoundConfig::getInstance().PlaySoundBoom();
        // The blast plays on track 1 so that it does not replace the shocked animation on track 0,
        // and the track is cleared when it is done.
        animHole->Set(1, "explode", false).OnComplete(Bind(this, [this] { animHole->ClearTrack(1); }));
    }
    CallIfSet(onDie, UiRect::Of(GetNode()).AnchoredPosition());
}

void MoleHole::GetMoleReward() {
    CallIfSet(onGetMoleReward, holeType);
}
