#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

// One line of a rig file, read word by word. Whatever does not fit throws a FatalError that names the line.
class ScriptLine {
public:
    ScriptLine(std::string_view file, int number, std::string_view text);

    bool AtEnd() const { return m_Next == m_Words.size(); }
    bool NextIsNumber() const;
    std::string_view Word(std::string_view what);
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    void ExpectEnd() const;

    float Number(std::string_view word) const;
    float Positive(std::string_view word) const;
    // Within 0..1.
    float Fraction(std::string_view word) const;
    // "x,y", or one number for both.
    Vec2 Pair(std::string_view word) const;
    // "#rrggbb".
    Color HexColor(std::string_view word) const;

    // The rest of the line as a property and its keys. Names that a Show curve mentions are added to `variants`.
    Curve ReadCurve(std::vector<std::string>& variants);

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    glm::vec3 Value(Curve::Property property, std::string_view word, std::vector<std::string>& variants) const;
    void ReadKeys(Curve& curve, std::vector<std::string>& variants);
    void ReadWave(Curve& curve, bool hops, std::vector<std::string>& variants);

    std::string_view m_File;
    int m_Number;
    std::vector<std::string_view> m_Words;
    size_t m_Next = 0;
};

// The pieces of `text` between separators, without empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators);
