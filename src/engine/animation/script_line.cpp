/*
 * Cuts one line of text into words and reads them front to back into numbers, pairs, colours and
 * curves. The methods that take words move m_Next; those that convert a word get one already taken
 * and leave the position alone. ReadCurve takes the property, then hands the rest of the line to
 * ReadWave or ReadKeys, which both read to its end. The words are views into the text given to the
 * constructor, so that text must outlive the object. Bad input leaves through Fail, which throws.
 */
#include "engine/animation/script_line.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/animation/rig_data.h"
#include "engine/core/log.h"

namespace {

using Property = Curve::Property;

constexpr std::pair<std::string_view, Property> kProperties[] = {{"move", Property::Move},   {"turn", Property::Turn},
                                                                 {"scale", Property::Scale}, {"alpha", Property::Alpha},
                                                                 {"tint", Property::Tint},   {"show", Property::Show}};
constexpr std::pair<std::string_view, KeyEase> kEases[] = {{"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear},
                                                           {"in", KeyEase::In},         {"out", KeyEase::Out},
                                                           {"back", KeyEase::Back},     {"step", KeyEase::Step}};
constexpr int kKeysPerWave = 16;
constexpr float kMostWaves = 64;

template <class T, size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    // After the last word `to` is npos: substr then cuts at the end of the text, and the next
    // search from npos finds nothing, which ends the loop.
    for (size_t from = text.find_first_not_of(separators); from != text.npos;) {
        const size_t to = text.find_first_of(separators, from);
        words.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return words;
}

// "move 1 # note" keeps two words, while "#ff8a3d" is not a lone '#' and stays. Without a comment
// the erased range is empty.
ScriptLine::ScriptLine(std::string_view file, int number, std::string_view text)
    : m_File(file), m_Number(number), m_Words(SplitWords(text, " \t\r")) {
    // A comment starts at a lone '#', which keeps it apart from a colour.
    m_Words.erase(std::ranges::find(m_Words, "#"), m_Words.end());
}

void ScriptLine::Fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}:{}: {}", m_File, m_Number, problem));
}

// Looks at the first character only, so "-x" passes here and fails later in Number.
bool ScriptLine::NextIsNumber() const {
    return !AtEnd() && m_Words[m_Next].find_first_of("0123456789.-") == 0;
}

std::string_view ScriptLine::Word(std::string_view what) {
    if (AtEnd()) Fail(fmt::format("expected {}", what));
    return m_Words[m_Next++];
}

bool ScriptLine::Accept(std::string_view word) {
    if (AtEnd() || m_Words[m_Next] != word) return false;
    ++m_Next;
    return true;
}

void ScriptLine::ExpectEnd() const {
    if (!AtEnd()) Fail(fmt::format("unexpected '{}'", m_Words[m_Next]));
}

// from_chars stops at the first character that does not fit, so the end is compared too: "1.5s" is
// refused. It also reads "inf" and "nan", which isfinite turns away.
float ScriptLine::Number(std::string_view word) const {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Fail(fmt::format("'{}' is not a number", word));
    }
    return value;
}

float ScriptLine::Positive(std::string_view word) const {
    const float value = Number(word);
    if (value < 0.001f) Fail(fmt::format("'{}' must be above zero", word));
    return value;
}

float ScriptLine::Fraction(std::string_view word) const {
    const float value = Number(word);
    if (value < 0 || value > 1) Fail(fmt::format("'{}' must be a fraction of the animation, 0 to 1", word));
    return value;
}

// "1,2,3" fails, because everything after the first comma, "2,3", must be one number.
Vec2 ScriptLine::Pair(std::string_view word) const {
    const size_t comma = word.find(',');
    if (comma == word.npos) return Vec2(Number(word));
    return {Number(word.substr(0, comma)), Number(word.substr(comma + 1))};
}

Color ScriptLine::HexColor(std::string_view word) const {
    uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // The length is tested first, so word[0] exists when it is read. Comparing the end makes all
    // six digits count: "#12g456" stops at the 'g' and is refused.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
        Fail(fmt::format("'{}' is not a colour like #ff8a3d", word));
    }
    return Color::Hex(rgb);
}

Curve ScriptLine::ReadCurve(std::vector<std::string>& variants) {
    const std::optional<Property> property = Lookup(kProperties, Word("a property"));
    if (!property) Fail("expected move, turn, scale, alpha, tint or show after the bone");
    Curve curve{.property = *property};
    if (const bool hops = Accept("hop"); hops || Accept("wave")) {
        ReadWave(curve, hops, variants);
    } else {
        ReadKeys(curve, variants);
    }
    return curve;
}

glm::vec3 ScriptLine::Value(Property property, std::string_view word, std::vector<std::string>& variants) const {
    switch (property) {
        case Property::Move:
        case Property::Scale:
            return {Pair(word), 0};
        case Property::Turn:
        case Property::Alpha:
            return {Number(word), 0, 0};
        case Property::Tint: {
            const Color color = HexColor(word);
            return {color.r, color.g, color.b};
        }
        case Property::Show:
            break;
    }
    if (word == "on") return {RigData::kShown, 0, 0};
    if (word == "off") return {RigData::kHidden, 0, 0};
    const auto index = std::ranges::find(variants, word) - variants.begin();
    // The index was taken before the name is added, so it is also the place of the new name: with
    // two variants known, a third gets 2.
    if (index == std::ssize(variants)) variants.emplace_back(word);
    return {index, 0, 0};
}

// Works in two passes. The first collects the keys and notes in `timed` the indexes of those whose
// time is fixed; the second spreads the others evenly between their fixed neighbours. An ease
// holds for all keys after it until another is named.
void ScriptLine::ReadKeys(Curve& curve, std::vector<std::string>& variants) {
    const bool shows = curve.property == Property::Show;
    KeyEase ease = shows ? KeyEase::Step : KeyEase::Smooth;
    std::vector<size_t> timed;
    while (!AtEnd()) {
        std::string_view word = Word("a key");
        // For Show the names of eases are not special, so a picture may be called "in" or "back".
        if (const std::optional<KeyEase> named = Lookup(kEases, word); named && !shows) {
            ease = *named;
            continue;
        }
        CurveKey key{.ease = ease};
        if (const size_t colon = word.find(':'); colon != word.npos) {
            key.time = Fraction(word.substr(0, colon));
            word.remove_prefix(colon + 1);
            timed.push_back(curve.keys.size());
        } else if (curve.keys.empty()) {
            // An untimed first key counts as fixed at the time it was created with, so `timed` is
            // never empty once there is a key.
            timed.push_back(0);
        }
        key.value = Value(curve.property, word, variants);
        curve.keys.push_back(key);
    }
    if (curve.keys.empty()) Fail("expected at least one key");

    // An untimed last key ends the animation, except that the last picture of a flip-book gets its share of time too.
    if (const size_t last = curve.keys.size() - 1; timed.back() != last) {
        const float from = curve.keys[timed.back()].time;
        // With three untimed pictures from time 0, the last starts at 1 - 1/3 = 2/3 and the middle
        // one is then put at 1/3, so each shows for a third.
        curve.keys[last].time = shows ? 1 - (1 - from) / static_cast<float>(last - timed.back() + 1) : 1;
        timed.push_back(last);
    }
    for (size_t span = 1; span < timed.size(); ++span) {
        const size_t first = timed[span - 1], last = timed[span];
        const float from = curve.keys[first].time, to = curve.keys[last].time;
        // Equal times pass, which allows a jump between two keys.
        if (to < from) Fail("keys must be in order of time");
        for (size_t i = first + 1; i < last; ++i) {
            curve.keys[i].time = Lerp(from, to, static_cast<float>(i - first) / static_cast<float>(last - first));
        }
    }
}

void ScriptLine::ReadWave(Curve& curve, bool hops, std::vector<std::string>& variants) {
    if (curve.property == Property::Show) Fail("show takes keys only");
    const bool restsAtZero = curve.property == Property::Move || curve.property == Property::Turn;
    const glm::vec3 rest(restsAtZero ? 0.0f : 1.0f);
    const glm::vec3 peak = Value(curve.property, Word("the peak value"), variants);
    float cycles = 1, lag = 0;
    while (!AtEnd()) {
        if (Accept("lag")) {
            lag = Number(Word("a fraction of a cycle"));
        } else if (const std::string_view word = Word("a count"); word.starts_with('x')) {
            cycles = std::min(Positive(word.substr(1)), kMostWaves);
        } else {
            Fail(fmt::format("expected a count like x2, or lag, not '{}'", word));
        }
    }
    // Alpha and tint cannot swing to the far side of their rest, so they only pulse towards the peak.
    const bool pulses = curve.property == Property::Alpha || curve.property == Property::Tint;
    // x2 gives 32 steps and 33 keys. Positive keeps the cycles at 0.001 or more, so rounding up
    // yields at least one step and the division below never meets zero.
    const int count = CeilToInt(cycles * kKeysPerWave);
    for (int i = 0; i <= count; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(count);
        const float angle = (time * cycles - lag) * kPi;
        const float half = std::sin(angle);
        // The angle covers half a turn per cycle. Halfway through a cycle without lag it is pi/2,
        // where a hop and a pulse are at their peak, while a wave crosses its rest, having peaked
        // at a quarter and swung to the opposite side at three quarters.
        const float amount = hops ? std::abs(half) : pulses ? half * half : std::sin(2 * angle);
        curve.keys.push_back({time, rest + (peak - rest) * amount, KeyEase::Linear});
    }
}
