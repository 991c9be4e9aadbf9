#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

// A tag at the start of a text. What merely looks like one ("a <b", "<3") is ordinary text.
struct RichTag {
    enum class Kind { OpenColor, CloseColor, Ignored };

    Kind kind = Kind::Ignored;
    size_t length = 0;
    // None when the tag names no colour that we know.
    std::optional<Color> color;

    static std::optional<RichTag> Read(std::string_view text);
};
