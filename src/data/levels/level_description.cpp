/*
 * Expands a level written as short lines of words into a full RoomModel. Each line is split into
 * head words and an optional comma-separated list, and its first word picks the reader for the
 * rest. State carries over between lines: a wave needs an open round, a spawn line needs a wave,
 * and a boss line ends its round. Checks that need a whole round run when the next round line or
 * the end of the text closes it. The first fault throws an error with its file and line.
 */
#include "data/levels/level_description.h"

#include "data/levels/level_place_model.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include <fmt/core.h>

#include "data/enums/damage_type.h"
#include "data/enums/item_type.h"
#include "data/levels/enemy_zone_model.h"
#include "data/levels/level_place_model.h"

namespace {

// What a spawn line does when it does not say.
constexpr float kDefaultInterval = 2;  // seconds between ticks
// Boss subwaves take this limit too, as a boss line has no option to change it.
constexpr int kDefaultLimit = 30;      // enemies of the line alive at once
// A pack stands in a tight circle and a row in a line, this far apart; a ring surrounds its place.
constexpr float kFormationSpacing = 0.9f;
// Holds small packs apart: for 2 members the spacing alone would give a radius of only 0.29.
constexpr float kPackMinRadius = 0.5f;
// Fixed, so a larger ring gets denser, not wider.
constexpr float kRingRadius = 3;

// The gems of a round that names none: percent of kills, smallest gem first.
const std::vector<std::pair<EXPItem, float>> kDefaultGems = {
    {EXPItem::Green, 70}, {EXPItem::BigGreen, 20}, {EXPItem::Blue, 8}, {EXPItem::Yellow, 2}};

// Turns shares into running totals: 70, 20, 8 and 2 become the thresholds 70, 90, 98 and 100, so a
// roll of 85 gives the big green gem.
std::vector<GachaRate<EXPItem>> DefaultGems() {
    std::vector<GachaRate<EXPItem>> gems;
    float threshold = 0;
    for (const auto& [gem, share] : kDefaultGems) {
        threshold += share;
        gems.push_back({.rate = threshold, .rewards = {gem}});
    }
    return gems;
}

// The keywords of what a level sets out on its map besides enemies.
constexpr std::pair<std::string_view, LevelPlaceKind> kPlaceWords[] = {
    {"lesson", LevelPlaceKind::Lesson},     {"tip", LevelPlaceKind::Tip},       {"marker", LevelPlaceKind::Marker},
    {"chest", LevelPlaceKind::HiddenChest}, {"beam", LevelPlaceKind::Beam},     {"chasm", LevelPlaceKind::Chasm},
    {"respawn", LevelPlaceKind::Respawn},   {"ground", LevelPlaceKind::Ground}, {"ice", LevelPlaceKind::Ice},
    {"block", LevelPlaceKind::Block},       {"plane", LevelPlaceKind::Plane},   {"crate", LevelPlaceKind::ItemBox},
    {"signal", LevelPlaceKind::Signal}};

// One piece of a line, its words taken from the left.
class Words {
public:
    Words() = default;
    explicit Words(std::vector<std::string> words) : m_Words(std::move(words)) {}

    bool Done() const { return m_Next >= m_Words.size(); }
    // Gives an empty view at the end, so callers can compare the next word without asking Done
    // first.
    std::string_view Peek() const { return Done() ? std::string_view() : m_Words[m_Next]; }
    std::string Take() { return Done() ? std::string() : m_Words[m_Next++]; }
    // Moves on only when the word matches, which lets a reader try one option after another.
    bool TakeIf(std::string_view word) {
        if (Peek() != word) return false;
        ++m_Next;
        return true;
    }

private:
    // Taken words stay stored and only the index moves, so a view from Peek holds as long as this
    // object does.
    std::vector<std::string> m_Words;
    size_t m_Next = 0;
};

// A line without a colon has no items at all; one with a colon has at least one, since Split
// refuses empty items.
struct Line {
    int number = 0;
    Words head;                               // the words before a colon
    std::optional<std::vector<Words>> items;  // the comma-separated items after it
};

// Rounds to hundredths, so 0.573 is written as 0.57 and the tiny remainder of a sine at half a
// turn as 0.
float Round2(float value) {
    return std::round(value * 100) / 100 + 0.0f;  // no "-0" in the data
}

// Keeps a quoted name whole: the comma in "Left, right" does not split the list. Gives npos when
// there is no match.
size_t FindOutsideQuotes(std::string_view text, char wanted) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && text[i] == wanted) return i;
    }
    return text.npos;
}

// Strips the outer quotes and returns a bare word as it is. The length check keeps size() - 2 from
// wrapping round on a single character.
std::string Unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' ? word.substr(1, word.size() - 2) : word;
}

// Spreads the members evenly on a circle that gives each about 0.9 units of its edge: 10 members
// make a radius of 9 / 6.28, about 1.43.
std::vector<Vec2> Pack(int count) {
    // One member stands on the place itself, not on the edge of a circle.
    if (count == 1) return {{0, 0}};
    const float radius = std::max(kPackMinRadius, kFormationSpacing * count / (2 * std::numbers::pi_v<float>));
    std::vector<Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / count;
        offsets.emplace_back(Round2(radius * std::cos(angle)), Round2(radius * std::sin(angle)));
    }
    return offsets;
}

// Leaves the centre free even for one member, who stands at (3, 0); four stand at (3, 0), (0, 3),
// (-3, 0) and (0, -3).
std::vector<Vec2> Ring(int count) {
    std::vector<Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / count;
        offsets.emplace_back(Round2(kRingRadius * std::cos(angle)), Round2(kRingRadius * std::sin(angle)));
    }
    return offsets;
}

std::vector<Vec2> Row(int count) {
    std::vector<Vec2> offsets;
    offsets.reserve(count);
    // Centred on the place: three members stand at -0.9, 0 and 0.9. Dividing by 2.0f keeps the
    // half step of an even count, so two stand at -0.45 and 0.45.
    for (int i = 0; i < count; ++i) offsets.emplace_back(Round2((i - (count - 1) / 2.0f) * kFormationSpacing), 0);
    return offsets;
}

// Holds the state of one expansion: what has been given so far, and the open round and wave.
// Nothing resets it, so each level needs an object of its own.
class Expander {
public:
    explicit Expander(std::string_view fileName) : m_File(fileName) {}

    RoomModel Run(std::string_view description) {
        int number = 0;
        int last = 1;
        size_t start = 0;
        // The bound includes the size, so the last line is read with or without a line break after
        // it; the empty line that follows a final break is dropped by Split.
        while (start <= description.size()) {
            size_t end = description.find('\n', start);
            if (end == description.npos) end = description.size();
            ++number;
            if (std::optional<Line> line = Split(description.substr(start, end - start), number)) {
                Read(*line);
                // Only lines with content move this on, so the fault for a level without rounds
                // points at real text and not at trailing blanks.
                last = number;
            }
            start = end + 1;
        }
        m_Line = number = last;
        // The last round has no round line after it that would close it.
        CloseRound();
        // World, map and time lines may stand anywhere, even after the rounds, so their absence is
        // known only now.
        if (!m_HasWorld) Fail(1, "the level names no world: start it with a line such as \"world 1\"");
        if (m_Room.m_ListZoneData.empty()) Fail(number, "the level has no round");
        if (!m_HasMap) Fail(1, "the level names no map design: add a line such as \"map Downtown\"");
        if (!m_HasTime) Fail(1, "the level names no time mode: add a line such as \"time Minutes8\"");
        return m_Room;
    }

private:
    // Ends the whole expansion. Code after a failed check relies on that: Items, for one, goes
    // straight on to dereference the list.
    [[noreturn]] void Fail(int line, std::string_view message) const {
        throw LevelDescriptionError(fmt::format("{}:{}: {}", m_File, line, message));
    }
    // Reports the line being read. CloseRound names lines itself, because its faults belong to
    // earlier ones.
    [[noreturn]] void Fail(std::string_view message) const { Fail(m_Line, message); }

    // ---- reading a line

    std::optional<Line> Split(std::string_view text, int number) {
        // Set before anything in the line can fail, as Fail reports it.
        m_Line = number;
        bool quoted = false;
        size_t colon = text.npos;
        for (size_t i = 0; i < text.size(); ++i) {
            // Between quotes the marks # and : mean nothing, so a name such as "Wave: 2" stays
            // whole.
            if (text[i] == '"') quoted = !quoted;
            if (quoted) continue;
            if (text[i] == '#') {
                // Leaving the loop here means that a colon inside the remark is not seen, while
                // one found earlier still lies within the shortened text.
                text = text.substr(0, i);
                break;
            }
            // Only the first colon divides the line; a later one stays part of an item's word.
            if (text[i] == ':' && colon == text.npos) colon = i;
        }
        if (quoted) Fail("a name in quotes is not closed");
        Line line{.number = number, .head = Words(WordsOf(text.substr(0, std::min(colon, text.size()))))};
        // A blank line or a mere remark gives nothing. A lone colon goes on and fails on its empty
        // item.
        if (line.head.Done() && colon == text.npos) return std::nullopt;
        if (colon != text.npos) {
            std::vector<Words> items;
            std::string_view rest = text.substr(colon + 1);
            while (true) {
                const size_t comma = FindOutsideQuotes(rest, ',');
                std::vector<std::string> words = WordsOf(rest.substr(0, comma));
                // Catches a doubled comma, a trailing comma and a colon with nothing after it.
                if (words.empty()) Fail("a list after the colon has an empty item");
                items.emplace_back(std::move(words));
                // Has to leave before the cut: npos + 1 wraps to 0, and the same item would be
                // read for ever.
                if (comma == rest.npos) break;
                rest = rest.substr(comma + 1);
            }
            line.items = std::move(items);
        }
        return line;
    }

    // A quoted word keeps its quotes, by which ReadWave tells a name from other words; Unquoted
    // strips them later.
    std::vector<std::string> WordsOf(std::string_view text) const {
        std::vector<std::string> words;
        size_t i = 0;
        while (i < text.size()) {
            // Carriage returns count as blanks, so Windows line ends leave nothing behind on the
            // last word.
            if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
                ++i;
                continue;
            }
            size_t end = i;
            if (text[i] == '"') {
                end = text.find('"', i + 1);
                // Split has seen the quotes pair up, but one in the middle of a bare word, as in
                // ab"c "d, can still leave another open here.
                if (end == text.npos) Fail("a name in quotes is not closed");
                ++end;
            } else {
                while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') ++end;
            }
            words.emplace_back(text.substr(i, end - i));
            i = end;
        }
        return words;
    }

    // Takes one word, and a separate unit if there is one. The text in what names the value in the
    // error, so it should read as the start of a sentence.
    float Number(Words& words, std::string_view what) const {
        if (words.Done()) Fail(fmt::format("{} is missing", what));
        std::string word = words.Take();
        // Times may carry their unit: "15 s" or "15s".
        if (word.size() > 1 && word.back() == 's') word.pop_back();
        // Drops a unit that is a word of its own, so "15 s" and "15s" leave the same words behind.
        words.TakeIf("s");
        float value = 0;
        // from_chars ignores the locale and stops at the first odd character, so the check on end
        // refuses 12x. It also accepts "inf" and "nan", which isfinite turns away.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail(fmt::format("{} should be a number, not \"{}\"", what, word));
        return value;
    }

    // A time, a distance or a scale.
    float Amount(Words& words, std::string_view what) const {
        const float value = Number(words, what);
        // Zero passes; readers that need more than that check it themselves.
        if (value < 0) Fail(fmt::format("{} should not be below 0", what));
        return value;
    }

    int Whole(Words& words, std::string_view what, int least) const {
        // Through Number, 3.0 passes as 3 while 3.5 fails. A float holds whole numbers up to a
        // million exactly, and the same bound keeps the cast to int in range.
        const float value = Number(words, what);
        if (value != std::trunc(value) || value < least || value > 1e6f)
            Fail(fmt::format("{} should be a whole number from {} to a million, not {}", what, least, value));
        return static_cast<int>(value);
    }

    template <class E>
    E Member(Words& words, std::string_view what) const {
        // None is a member like the others here, so a reader that cannot use it has to refuse it
        // after the lookup.
        const std::string name = words.Take();
        const auto* member = Reflection::InfoOf<E>().FindName(name);
        if (!member) Fail(fmt::format("\"{}\" is no {}", name, what));
        return static_cast<E>(member->value);
    }

    // Called when a reader has taken all it knows, so a misspelt or surplus word is an error
    // instead of being dropped.
    void End(Words& words) const {
        if (!words.Done()) Fail(fmt::format("\"{}\" is not understood here", words.Peek()));
    }

    // Returns a reference into the line, which must outlive the loop over it. Callers copy each
    // item, since taking words changes it and the list is const.
    const std::vector<Words>& Items(Line& line, std::string_view what) const {
        if (!line.items) Fail(fmt::format("{} goes after a colon", what));
        return *line.items;
    }

    // The counterpart of Items: a list that the reader would not look at is refused, not ignored.
    void NoItems(const Line& line) const {
        if (line.items) Fail("this line takes no list after a colon");
    }

    // ---- the level's lines

    void Read(Line& line) {
        // Taken off the head, so each reader starts at its first argument.
        const std::string keyword = line.head.Take();
        if (keyword == "world") return ReadWorld(line);
        if (keyword == "map") return ReadOne(line, m_HasMap, m_Room.m_MapType, "map", "map design");
        if (keyword == "time") return ReadOne(line, m_HasTime, m_Room.m_TimeMode, "time", "time mode");
        if (keyword == "gems") return ReadGems(line);
        if (keyword == "boxes") return ReadBoxes(line);
        if (keyword == "traps") return ReadTraps(line);
        if (keyword == "blackout") {
            // A second blackout line changes nothing, so unlike a second world, map or time line
            // it is accepted.
            NoItems(line);
            End(line.head);
            m_Room.m_IsBlackout = true;
            return;
        }
        if (keyword == "defense") return ReadDefense(line);
        for (const auto& [word, kind] : kPlaceWords)
            if (keyword == word) return ReadPlace(line, keyword, kind);
        if (keyword == "round") return ReadRound(line);
        if (keyword == "wave") return ReadWave(line, WaveType::Normal);
        if (keyword == "huge") return ReadWave(line, WaveType::Big);
        if (keyword == "elite") return ReadWave(line, WaveType::Elite);
        if (keyword == "spawn") return ReadSpawn(line);
        if (keyword == "boss") return ReadBoss(line);
        Fail(fmt::format("\"{}\" is no keyword of a level", keyword));
    }

    void ReadWorld(Line& line) {
        if (m_HasWorld) Fail("the world is given twice");
        NoItems(line);
        m_Room.m_WorldID = Whole(line.head, "the world", 1);
        End(line.head);
        m_HasWorld = true;
    }

    // Serves the map and the time lines; the flag is the caller's, so each of them is held to one
    // line separately.
    template <class E>
    void ReadOne(Line& line, bool& given, E& field, std::string_view keyword, std::string_view what) {
        if (given) Fail(fmt::format("\"{}\" is given twice", keyword));
        NoItems(line);
        field = Member<E>(line.head, what);
        // Member finds None by its name like any other, so it is turned away here.
        if (field == E::None) Fail(fmt::format("the {} may not be None", what));
        End(line.head);
        given = true;
    }

    // Before the first round line the gems become the level's, used by rounds that name none;
    // after it they belong to the open round alone.
    void ReadGems(Line& line) {
        End(line.head);
        std::vector<GachaRate<EXPItem>> gems;
        float threshold = 0;
        for (Words item : Items(line, "each gem and its share")) {
            const EXPItem gem = Member<EXPItem>(item, "gem");
            if (gem == EXPItem::None) Fail("a gem may not be None: leave the share out instead");
            const float share = Number(item, "the share of kills that drop it");
            End(item);
            if (share <= 0) Fail("a gem's share should be above 0");
            // Shares add up to thresholds: 60 and 30 are stored as 60 and 90, which leaves rolls
            // above 90 without an entry.
            threshold += share;
            if (threshold > 100) Fail("the gems' shares add up to more than 100");
            gems.push_back({.rate = threshold, .rewards = {gem}});
        }
        if (!m_Zone) {
            if (m_LevelGems) Fail("the level's gems are given twice");
            m_LevelGems = std::move(gems);
        } else {
            if (m_ZoneHasGems) Fail("this round's gems are given twice");
            m_Zone->m_EXPDropChance = std::move(gems);
            // Tells CloseRound not to replace these with the level's gems or the default ones.
            m_ZoneHasGems = true;
        }
    }

    // "N every T [from A to B]": how many come at a time, how often, and how far from the hero in map tiles.
    void ReadSpawning(Words& words, int& count, float& interval, float& nearest, float& farthest) const {
        // The least is 0, so a level can ask for none at a time.
        count = Whole(words, "the number at a time", 0);
        if (!words.TakeIf("every")) Fail("say how often, as in \"3 every 15 s\"");
        interval = Amount(words, "the time between");
        // Without this part both distances keep the values that the RoomModel started with.
        if (words.TakeIf("from")) {
            nearest = Amount(words, "the nearest distance");
            if (!words.TakeIf("to")) Fail("say the farthest distance, as in \"from 1.5 to 3\"");
            farthest = Amount(words, "the farthest distance");
            if (farthest < nearest) Fail("the farthest distance is below the nearest");
        }
        End(words);
    }

    void ReadBoxes(Line& line) {
        NoItems(line);
        ReadSpawning(line.head, m_Room.m_BoxesPerSpawn, m_Room.m_BoxSpawnInterval, m_Room.m_BoxSpawnDistanceMinScale,
                     m_Room.m_BoxSpawnDistanceMaxScale);
    }

    void ReadTraps(Line& line) {
        ReadSpawning(line.head, m_Room.m_TrapsPerSpawn, m_Room.m_TrapSpawnInterval, m_Room.m_TrapSpawnDistanceMinScale,
                     m_Room.m_TrapSpawnDistanceMaxScale);
        // The line states the whole list, so traps set before it are dropped.
        m_Room.m_TrapConfig.clear();
        for (Words item : Items(line, "each trap and its rate")) {
            const TrapType trap = Member<TrapType>(item, "trap");
            if (trap == TrapType::None) Fail("a trap may not be None");
            // Handed on as written, not added up into thresholds as a gem's share is.
            const float rate = Amount(item, "the trap's rate");
            End(item);
            RewardsAtRate(m_Room.m_TrapConfig, rate).push_back(trap);
        }
    }

    void ReadDefense(Line& line) {
        NoItems(line);
        m_Room.m_IsDefense = true;
        m_Room.m_DefenseFormationType = Member<DefenseFormationType>(line.head, "defended formation");
        // Assigned either way, so a line without the word turns the flag off.
        m_Room.m_DefenseHPLossStandstill = line.head.TakeIf("standstill");
        End(line.head);
    }

    // ---- what the map holds besides enemies

    // "lesson Move start around 3 [delay T] [once] [lock]", "lesson Move end at X Y size W H",
    // "tip CODE around 10 [for T] [always]", "marker at X Y size W H", "chest at X Y",
    // "beam at X Y [length L] [on T] [off T] [after T]", "chasm at X Y size W H [fall P]", "respawn at X Y size W H",
    // "ground at X Y [up T] [down T]", "ice at X Y", "block at X Y", "plane at X Y [turn D]",
    // "crate at X Y [hp|speed]", "signal at X Y".
    void ReadPlace(Line& line, const std::string& keyword, LevelPlaceKind kind) {
        // Up to the position the order is fixed: a code for a lesson or tip, start or end for a
        // lesson, then "at" or "around". The options after that may come in any order.
        NoItems(line);
        Words& words = line.head;
        auto place = MakeShared<LevelPlaceModel>();
        place->m_Kind = kind;
        // A beam burns two seconds and rests two; a ground stands ten and lies low five, unless told otherwise.
        if (kind == LevelPlaceKind::Beam) place->m_Time = 2;
        if (kind == LevelPlaceKind::Ground) {
            place->m_Time = 10;
            place->m_TimeOff = 5;
        }
        if (kind == LevelPlaceKind::Lesson || kind == LevelPlaceKind::Tip) {
            // Otherwise "at" or "around" would be taken as the code, and the error would complain
            // about a later word.
            if (words.Done() || words.Peek() == "at" || words.Peek() == "around")
                Fail(kind == LevelPlaceKind::Lesson ? "say the lesson's step, as in \"lesson Move start around 3\""
                                                    : "say the tip's code, as in \"tip tip_gems around 10\"");
            place->m_Code = words.Take();
        }
        if (kind == LevelPlaceKind::Lesson) {
            if (words.TakeIf("end"))
                place->m_End = true;
            else if (!words.TakeIf("start"))
                Fail("say whether the zone starts its step or ends it: \"start\" or \"end\"");
        }
        // These kinds cover an area, so after "at X Y" they also need a size; the others are
        // points and take none.
        const bool zone = kind == LevelPlaceKind::Lesson || kind == LevelPlaceKind::Tip ||
                          kind == LevelPlaceKind::Marker || kind == LevelPlaceKind::Chasm ||
                          kind == LevelPlaceKind::Respawn;
        // Only a lesson, a tip or a marker may be given as "around R"; a chasm and a respawn zone
        // need a place and a size.
        const bool frame = zone && kind != LevelPlaceKind::Chasm && kind != LevelPlaceKind::Respawn;
        if (words.TakeIf("around")) {
            if (!frame)
                Fail(fmt::format("a {0} stands at a place: \"{0} at X Y{1}\"", keyword, zone ? " size W H" : ""));
            // Sets the half-width alone and leaves the place's position as the new record has it.
            place->m_Around = Amount(words, "the frame's half-width");
            // Amount lets 0 through, which would be a frame without area.
            if (place->m_Around <= 0) Fail("the frame's half-width should be above 0");
        } else if (words.TakeIf("at")) {
            place->m_Pos.x = Number(words, "the place's x");
            place->m_Pos.y = Number(words, "the place's y");
            if (zone) {
                if (!words.TakeIf("size")) Fail("say the zone's size, as in \"at 0 4 size 6 2\"");
                place->m_Size.x = Amount(words, "the zone's width");
                place->m_Size.y = Amount(words, "the zone's height");
                if (place->m_Size.x <= 0 || place->m_Size.y <= 0) Fail("the zone's width and height should be above 0");
            }
        } else {
            Fail("say where: \"at X Y\" or, for a zone, \"around R\"");
        }
        // Each branch checks the kind before it tries the word, so an option that belongs to
        // another kind is not taken and reaches the failure at the end.
        while (!words.Done()) {
            const std::string option(words.Peek());
            // Delay, once and lock go with a zone that starts its step; after "end" they are
            // refused.
            if (kind == LevelPlaceKind::Lesson && !place->m_End && words.TakeIf("delay")) {
                place->m_Delay = Amount(words, "the delay");
            } else if (kind == LevelPlaceKind::Lesson && !place->m_End && words.TakeIf("once")) {
                place->m_Once = true;
            } else if (kind == LevelPlaceKind::Lesson && !place->m_End && words.TakeIf("lock")) {
                place->m_Lock = true;
            } else if (kind == LevelPlaceKind::Tip && words.TakeIf("for")) {
                place->m_Time = Amount(words, "the tip's time");
            } else if (kind == LevelPlaceKind::Tip && words.TakeIf("always")) {
                place->m_Always = true;
            } else if (kind == LevelPlaceKind::Beam && words.TakeIf("length")) {
                place->m_Length = Amount(words, "the beam's length");
                if (place->m_Length <= 0) Fail("the beam's length should be above 0");
            } else if (kind == LevelPlaceKind::Beam && words.TakeIf("on")) {
                place->m_Time = Amount(words, "the beam's time on");
            } else if (kind == LevelPlaceKind::Beam && words.TakeIf("off")) {
                place->m_TimeOff = Amount(words, "the beam's time off");
            } else if (kind == LevelPlaceKind::Beam && words.TakeIf("after")) {
                place->m_Delay = Amount(words, "the delay before the beam first comes on");
            } else if (kind == LevelPlaceKind::Chasm && words.TakeIf("fall")) {
                // In percent: 25 costs a quarter of the hit points, and 100 is still allowed.
                place->m_Share = Amount(words, "the share of the hit points that a fall costs");
                if (place->m_Share > 100) Fail("a fall costs at most 100 percent of the hit points");
            } else if (kind == LevelPlaceKind::Ground && words.TakeIf("up")) {
                place->m_Time = Amount(words, "the ground's time up");
            } else if (kind == LevelPlaceKind::Ground && words.TakeIf("down")) {
                place->m_TimeOff = Amount(words, "the ground's time down");
            } else if (kind == LevelPlaceKind::Plane && words.TakeIf("turn")) {
                place->m_Turn = Number(words, "the plane's turn");
            } else if (kind == LevelPlaceKind::ItemBox && (option == "hp" || option == "speed")) {
                // The condition only peeked, so the word has to be taken here or the loop would
                // not end.
                words.Take();
                place->m_Item =
                    static_cast<int>(option == "hp" ? ItemInGame::ItemType::ItemHP : ItemInGame::ItemType::ItemSpeed);
            } else {
                Fail(fmt::format("\"{}\" is not understood here", option));
            }
        }
        m_Room.m_ListPlaces.push_back(place);
    }

    // ---- rounds and waves

    void ReadRound(Line& line) {
        NoItems(line);
        End(line.head);
        // Has to run before m_Zone is replaced, as it checks and completes the round that ends
        // here.
        CloseRound();
        m_Zone = MakeShared<EnemyZoneModel>();
        // Where CloseRound reports a missing boss line.
        m_ZoneLine = line.number;
        m_ZoneHasGems = false;
        m_Wave = nullptr;
        // The room and m_Zone share this record, so later lines fill in a round that the room
        // already holds.
        m_Room.m_ListZoneData.push_back(m_Zone);
    }

    void CloseRound() {
        // True at the first round line, and at the end of a level without rounds.
        if (!m_Zone) return;
        // The open round is already in the list, so the size is its number, counted from 1.
        const int round = static_cast<int>(m_Room.m_ListZoneData.size());
        if (!m_Zone->m_BossWaveData) Fail(m_ZoneLine, fmt::format("round {} has no boss line", round));
        // Done at the close because a gems line may stand anywhere in the round. The round's own
        // gems come first, then the level's, then the defaults.
        if (!m_ZoneHasGems) m_Zone->m_EXPDropChance = m_LevelGems ? *m_LevelGems : DefaultGems();
        const float length = m_Zone->m_BossWaveData->m_StartTime;
        // With a boss at 180 s, a wave at 179 s passes and one at 180 s fails. When the boss is
        // skipped, later waves are let through.
        if (!m_Zone->IS_SKIP_BOSS_WAVE) {
            for (const auto* list : {&m_Zone->m_ListWaveData, &m_Zone->m_ListBigWaveData, &m_Zone->m_ListEliteData})
                for (const auto& wave : *list)
                    if (wave->m_StartTime >= length)
                        Fail(m_WaveLines.at(wave.Get()),
                             fmt::format("this wave starts at {} s, when the boss has already come at {} s",
                                         wave->m_StartTime, length));
        }
        // Spawn lines follow their wave's line, so a wave without any can be told only once the
        // round is over.
        for (const auto* list : {&m_Zone->m_ListWaveData, &m_Zone->m_ListBigWaveData, &m_Zone->m_ListEliteData})
            for (const auto& wave : *list)
                if (wave->m_ListSubwaveData.empty()) Fail(m_WaveLines.at(wave.Get()), "this wave has no spawn line");
    }

    // Wave and boss lines get the open round here, so one placed before the first round line fails
    // instead of following a null pointer.
    EnemyZoneModel& Zone() const {
        if (!m_Zone) Fail("waves belong to a round: put a \"round\" line first");
        return *m_Zone;
    }

    void ReadWave(Line& line, WaveType type) {
        NoItems(line);
        EnemyZoneModel& zone = Zone();
        if (zone.m_BossWaveData) Fail("the boss line ends its round: begin a new round first");
        auto& list = type == WaveType::Normal ? zone.m_ListWaveData
                     : type == WaveType::Big  ? zone.m_ListBigWaveData
                                              : zone.m_ListEliteData;
        auto wave = MakeShared<EnemyWaveModel>();
        wave->m_WaveType = type;
        // Each type counts in its own list: the first huge wave is number 1 even after three
        // normal ones.
        wave->m_WaveNumber = static_cast<int>(list.size()) + 1;
        wave->m_StartTime = Number(line.head, "the start time");
        if (wave->m_StartTime < 0) Fail("a wave cannot start before its round");
        // The opening quote, kept by WordsOf, marks a name; any other word is left for End to
        // refuse.
        if (line.head.Peek().starts_with('"')) {
            const std::string name = line.head.Take();
            wave->m_WaveName = Unquoted(name);
        }
        End(line.head);
        wave->m_CamProps = MakeShared<CameraProperty>();
        list.push_back(wave);
        m_Wave = wave;
        // The checks on this wave run when its round closes, and their errors should point back
        // here. The round's list keeps the wave alive, so its address stays a valid key.
        m_WaveLines[wave.Get()] = line.number;
    }

    void ReadSpawn(Line& line) {
        if (!m_Wave) Fail("a spawn line belongs to a wave: put a \"wave\", \"huge\" or \"elite\" line first");
        auto subwave = MakeShared<EnemySubwaveModel>();
        subwave->m_SubWaveNumber = static_cast<int>(m_Wave->m_ListSubwaveData.size()) + 1;
        subwave->m_DeltaTime = kDefaultInterval;
        // The model's own 0 would place nothing, as a tick needs fewer enemies alive than the
        // limit.
        subwave->m_LimitEnemies = kDefaultLimit;
        Words& words = line.head;
        while (!words.Done()) {
            const std::string option = words.Take();
            if (option == "every") {
                subwave->m_DeltaTime = Number(words, "the time between placements");
                if (subwave->m_DeltaTime <= 0) Fail("the time between placements should be above 0");
            } else if (option == "limit") {
                subwave->m_LimitEnemies = Whole(words, "the limit", 1);
            } else if (option == "sides") {
                // With "sides 4", a tick places each group four times, spread evenly round the
                // ring.
                subwave->m_GroupsPerSpawn = Whole(words, "the number of sides", 1);
            } else if (option == "after") {
                subwave->m_DelayTime = Amount(words, "the delay");
            } else if (option == "angle") {
                subwave->m_StartAngle = Number(words, "the angle");
                // Without this an open map would still give each placement a random angle.
                subwave->m_IsRandomSpawnPos = false;
            } else if (option == "centred") {
                subwave->m_IsRootHeroPos = false;
            } else {
                Fail(fmt::format("\"{}\" is no option of a spawn line", option));
            }
        }
        for (Words item : Items(line, "the groups of a spawn line"))
            subwave->m_ListGroupData.push_back(ReadGroup(item, false));
        // An unnamed wave takes the name of its first group; later spawn lines find the name set.
        // front() has an element, since Split refuses an empty list.
        if (m_Wave->m_WaveName.empty()) m_Wave->m_WaveName = GroupName(*subwave->m_ListGroupData.front());
        m_Wave->m_ListSubwaveData.push_back(subwave);
    }

    void ReadBoss(Line& line) {
        EnemyZoneModel& zone = Zone();
        if (zone.m_BossWaveData) Fail("a round has one boss line");
        auto wave = MakeShared<EnemyWaveModel>();
        wave->m_WaveType = WaveType::Boss;
        wave->m_StartTime = Number(line.head, "the boss's time, which is the round's length");
        if (wave->m_StartTime <= 0) Fail("the boss's time should be above 0: it is the round's length");
        wave->m_CamProps = MakeShared<CameraProperty>();
        zone.IS_SKIP_BOSS_WAVE = line.head.TakeIf("skip");
        End(line.head);
        // Exactly one of the two must hold. Both "skip" with a list and neither of them make the
        // sides equal, and fail.
        if (zone.IS_SKIP_BOSS_WAVE == line.items.has_value())
            Fail("a boss line either names its bosses after a colon or says \"skip\"");
        if (line.items) {
            // The time between ticks stays 0, since a boss subwave places its groups once.
            auto subwave = MakeShared<EnemySubwaveModel>();
            subwave->m_LimitEnemies = kDefaultLimit;
            for (Words item : *line.items) subwave->m_ListGroupData.push_back(ReadGroup(item, true));
            wave->m_WaveName = GroupName(*subwave->m_ListGroupData.front());
            wave->m_ListSubwaveData.push_back(subwave);
        }
        // From here on ReadWave and a second boss line refuse to touch this round.
        zone.m_BossWaveData = wave;
        // A spawn line after the boss line then fails, instead of adding to the wave before it.
        m_Wave = nullptr;
    }

    // Asks for the boss first, because a boss group has None as its enemy.
    static std::string GroupName(const EnemyGroupModel& group) {
        return group.IsBossGroup() ? EnumName(group.m_BossClass) : EnumName(group.m_EnemyClass);
    }

    // "[count] kind [options]"
    Shared<EnemyGroupModel> ReadGroup(Words& words, bool bossLine) const {
        auto group = MakeShared<EnemyGroupModel>();
        const char first = words.Peek().empty() ? '\0' : words.Peek().front();
        // An enum member's name cannot begin with a digit, so a digit means a batch count: "5
        // act1_orc1 pack 3" brings five batches of three.
        if (first >= '0' && first <= '9') group->m_NumberEnemy = Whole(words, "the number of batches", 1);
        ReadKind(words.Take(), bossLine, *group);
        // A group without offsets brings nobody, so it starts with one member at its place. Pack,
        // row and ring each replace the whole list, so the last one given wins.
        group->m_FormationPos = {{0, 0}};
        while (!words.Done()) {
            const std::string option = words.Take();
            if (option == "every") {
                // May be 0, unlike the time between a spawn line's placements.
                group->m_DeltaTime = Amount(words, "the time between batches");
            } else if (option == "after") {
                group->m_DelayTime = Amount(words, "the delay");
            } else if (option == "pack") {
                group->m_FormationPos = Pack(Whole(words, "the size of the pack", 1));
            } else if (option == "row") {
                group->m_FormationPos = Row(Whole(words, "the length of the row", 1));
            } else if (option == "ring") {
                group->m_FormationPos = Ring(Whole(words, "the size of the ring", 1));
            } else if (option == "shield") {
                group->m_HasHPShield = true;
                // 0.5 gives a shield of half the member's hit points.
                group->m_HPShieldScale = Amount(words, "the shield's share of the hit points");
            } else if (option == "split") {
                // Sets only the count; the copies keep the model's scales, such as half the hit
                // points and 1.5 times the speed.
                group->m_MitosisCount = Whole(words, "the number of copies", 1);
            } else if (option == "blast") {
                // The same 1 and 1 that EnemyGroupModel's parser puts in when a blast lacks them.
                group->m_DmgEffectOnDeath = {
                    .m_Type = Member<DamEffect>(words, "kind of blast"), .m_EffectTime = 1, .m_EffectValue = 1};
                if (group->m_DmgEffectOnDeath.m_Type == DamEffect::None) Fail("a blast may not be None");
            } else if (option == "bullets") {
                group->m_GroundBulletCount = Whole(words, "the number of bullets", 1);
            } else if (option == "immortal") {
                // The timers stay at the model's 1 second of shield and 3 of cooldown.
                group->m_HaveImmortalShield = true;
            } else if (option == "skin") {
                // Take would give an empty name, which means the kind's own look, so a forgotten
                // name has to be caught here.
                if (words.Done()) Fail("the skin's name is missing");
                group->m_SkinName = Unquoted(words.Take());
            } else if (option == "at") {
                // Read with Number, not Amount, as a place may have negative coordinates.
                group->m_PositionSpawn.x = Number(words, "the x of the place");
                group->m_PositionSpawn.y = Number(words, "the y of the place");
            } else {
                Fail(fmt::format("\"{}\" is no option of a group", option));
            }
        }
        return group;
    }

    void ReadKind(const std::string& name, bool bossLine, EnemyGroupModel& group) const {
        if (name.empty()) Fail("a group names no enemy");
        const auto* boss = Reflection::InfoOf<BossNameCode>().FindName(name);
        // None is a member of this enum too, so it is ruled out by value and then refused below as
        // no enemy.
        if (boss && boss->value != static_cast<int>(BossNameCode::None)) {
            if (!bossLine) Fail(fmt::format("{} is a boss: bosses come on the boss line", name));
            group.m_BossClass = static_cast<BossNameCode>(boss->value);
            // The model starts out as a beholder, so a boss group has to clear its enemy.
            group.m_EnemyClass = EnemyNameCode::None;
            return;
        }
        const auto* enemy = Reflection::InfoOf<EnemyNameCode>().FindName(name);
        if (!enemy || enemy->value == static_cast<int>(EnemyNameCode::None))
            Fail(fmt::format("\"{}\" is no enemy", name));
        // Reached from the boss line as well, so an ordinary enemy may stand there in a boss's
        // place.
        group.m_EnemyClass = static_cast<EnemyNameCode>(enemy->value);
    }

    std::string m_File;
    int m_Line = 0;
    RoomModel m_Room;
    // Kept apart from the room, whose fields cannot show whether a line set them.
    bool m_HasWorld = false, m_HasMap = false, m_HasTime = false;
    // Has no value until a gems line comes before the first round.
    std::optional<std::vector<GachaRate<EXPItem>>> m_LevelGems;
    // Stays set after the round's boss line, until the next round line replaces it.
    Shared<EnemyZoneModel> m_Zone;
    int m_ZoneLine = 0;
    bool m_ZoneHasGems = false;
    // The wave that spawn lines add to; null before the first wave and after a boss line.
    Shared<EnemyWaveModel> m_Wave;
    std::unordered_map<const EnemyWaveModel*, int> m_WaveLines;
};

}  // namespace

// Uses a new Expander per call, so nothing carries over from one level to another. A fault throws
// LevelDescriptionError, so the caller gets a complete room or none.
RoomModel ExpandLevel(std::string_view description, std::string_view fileName) {
    return Expander(fileName).Run(description);
}
