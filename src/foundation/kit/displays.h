#pragma once

#include "foundation/kit/view.h"

// Views that show something. A picture is named by its path below assets/art; an empty path leaves it for the game to
// set. Text is white with an ink outline, or dark on paper, and shrinks before it would overflow.
namespace kit {

// One line, as wide as its words.
View Text(std::string_view text = {});
View Title(std::string_view text = {});
View Caption(std::string_view text = {});
// Wrapped lines, as wide as there is room.
View Paragraph(std::string_view text = {});
// A banner with folded tails.
View Ribbon(std::string_view text = {}, Tone tone = Tone::Reward);

// In its own proportions, inside a square.
View Icon(std::string_view path = {}, float size = 48);
// In its own proportions, at its own size or inside the one that it is given.
View Image(std::string_view path = {});
// Stretched or nine-sliced to its size, in a colour; with no path a plain rectangle.
View Tinted(std::string_view path, Color color);
// Turning rays, to lie behind a prize.
View Rays(float size, Color color = palette::kGold);

// A framed square for an item. Parts: "Icon", and "Label" for a count in the corner.
View Slot(Tone tone = Tone::Neutral, std::string_view icon = {}, std::string_view count = {});
// A sunken square, for a place that may be empty. Same parts.
View Socket(std::string_view icon = {});
// As wide as there is room. Parts: "Fill" (set its fill amount) and "Label".
View Bar(Tone tone = Tone::Confirm, float fill = 1, std::string_view text = {});
// Children "Star1" and up, each a UiImage of icons::kStar or icons::kStarEmpty.
View Stars(int lit, int total = 5, float size = 30);
void ShowStars(Node& stars, int lit);

// A red dot, with a number or "!", over the top right corner of its parent.
View Badge(std::string_view text = {});
// A small coloured label: "NEW", "x2".
View Tag(std::string_view text = {}, Tone tone = Tone::Danger);
// An icon and an amount. Parts: "Icon" and "Label".
View Price(std::string_view icon = {}, std::string_view amount = {});
// The same on a dark pill: a wallet, a timer.
View Counter(std::string_view icon = {}, std::string_view amount = {});

}  // namespace kit
