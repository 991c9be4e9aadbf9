#pragma once

#include <string_view>

#include "data/config/game_config_values.h"
#include "data/enums/game_mode.h"
#include "engine/core/callback.h"
#include "foundation/text/language_category.h"

// What sets one kind of run apart: one row per GameMode, each added by its mode's own small file
// (src/run/modes/rows/). Code anywhere that would ask "which mode is this?" asks the row instead, so a new mode
// is a new row and its scene. The defaults are the plain story branch, which the modes without a choice of their
// own take.
struct ModeRow {
    GameMode mode = GameMode::StoryMode;
    // The scene that plays the run, and the home tab that the player returns to ("" for the hub itself).
    std::string_view scene = "StoryMode";
    std::string_view homeTab = "";
    // The result screen's title: a text term, its fallback and its category ("" for "Chapter n").
    std::string_view titleTerm = "", titleFallback = "";
    LanguageCategory titleCategory = LanguageCategory::Ingame;

    // The world's configuration row sets the traps and the defended targets' pool, and the round scales tune
    // enemies, their speed and their shots.
    bool worldTuned = false;
    // The story's own rewards of the world, the revive price by world, and the current world kept at the end.
    bool storyWorlds = false;
    // Clearing the first round may bring the travelling merchant or a boost for an advert, as the world's room rolls.
    bool roundOffers = false;
    // The challenge chapter's modifiers: faster and stronger enemies, two bosses at once.
    bool challengeModifiers = false;
    // The daily challenge's advantage and disadvantage apply.
    bool dailyModifiers = false;
    // A season event's run: its tokens, skins, music, attack bonus and defended targets.
    bool seasonEvent = false;
    // Gold is shown, collected and paid; a challenge plays without it.
    bool collectsGold = true;
    // The result pays the level's bundle; a challenge and a trial pay nothing there.
    bool paysLevelReward = true;
    // The result offers the gold doubling by advert.
    bool offersGoldDoubling = false;
    // The placement of the watch-ad bonus on the gold and rubies the run paid, which the result offers as the player
    // leaves it when it offered no advert of its own ("" for none).
    std::string_view adBonus = "";
    // A daily event of the Battle tab, played from the day's plays.
    bool dailyEvent = false;
    // Gold falls marked, a boss leaves a gold magnet, and the last one pulls in all gold.
    bool goldRush = false;
    // A party of heroes plays, and a hero that comes back takes control.
    bool party = false;
    // The run climbs floors: enemies grow by floor rather than by the mission's time curve, progress is the clock,
    // and no perk popup opens while the next floor comes in.
    bool floors = false;
    // The run is its bosses: minions grow by the raid's rounds, the hero starts low in the arena, progress counts
    // bosses, and the wheel and the settings show no gold.
    bool bossesOnly = false;
    // A boss fight rounds the timer up to its minute.
    bool roundsTimerAtBoss = true;
    // A hero's death is logged against the mission; a duel's is not.
    bool logsDeaths = true;
    // The run can be saved and resumed.
    bool resumable = true;
    // The trial's hero is dressed in the offered gear.
    bool trial = false;
    // An event's endless run: its music, its delay before a loss, its waves kept and its respawns refused.
    bool endlessEvent = false;
    // The mode's rule popup, shown after the mission objective; it begins the level as it closes.
    void (*rulePopup)(Action<> begin) = nullptr;
    // Seconds of game time from a death without revive to the loss, and from a level-up to its perk popup.
    float failDelay = 2;
    float levelUpPopupDelay = 0.5f;
    // The configured most revive offers of a run; one where the mode names none.
    int GameConfigValues::* reviveCap = nullptr;
    // Opens the scene for a run of the mode, `fromTut` when the tutorial world has just been won.
    void (*open)(bool fromTut) = nullptr;
};

// The table of rows.
namespace ModeRows {

// Adds a row; a mode added twice keeps its first row and logs an error.
void Add(const ModeRow& row);
// The mode's row; a mode without one plays as the story does and logs an error once.
const ModeRow& Of(GameMode mode);
// The row of the run in play: the mode that the run state names.
const ModeRow& Current();
// Whether the mode has a row.
bool Has(GameMode mode);
// Where Current() reads the run's mode; the run state sets it once.
void SetCurrentMode(GameMode (*source)());

// A row added when the program starts: `const ModeRows::Entry kRow{{.mode = ..., ...}};`
struct Entry {
    explicit Entry(const ModeRow& row) { Add(row); }
};

}  // namespace ModeRows
