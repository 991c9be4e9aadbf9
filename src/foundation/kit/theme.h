#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

// The game's look: its colours, the sizes of its lettering and the pictures that every screen shares.
namespace kit {

// White is for whatever the game tints itself.
enum class Tone { Confirm, Info, Reward, Danger, Neutral, Magic, Fire, Dark, White };

namespace palette {
inline constexpr Color kInk = Color::Hex(0x23182e);
inline constexpr Color kPanel = Color::Hex(0x3a2d4d);
inline constexpr Color kPaper = Color::Hex(0xfff3dc);
inline constexpr Color kDim = Color::Hex(0x1e102e, 0.85f);
// Behind a reveal: deep enough that no text behind it reads through.
inline constexpr Color kRevealDim = Color::Hex(0x160b22, 0.95f);
// Lettering: on paper, and of lesser rank, good news, a prize and bad news on a dark ground.
inline constexpr Color kOnPaper = Color::Hex(0x4a3a5e);
inline constexpr Color kMuted = Color::Hex(0xc3b6d9);
inline constexpr Color kGood = Color::Hex(0x5cf08a);
inline constexpr Color kGold = Color::Hex(0xffc83d);
inline constexpr Color kBad = Color::Hex(0xff6b7a);
}  // namespace palette

namespace font {
// The look's smallest: no text shrinks below it.
inline constexpr float kLeast = 20;
inline constexpr float kSmall = 22;
inline constexpr float kBody = 26;
inline constexpr float kControl = 30;
inline constexpr float kTitle = 38;
inline constexpr float kHuge = 56;
}  // namespace font

namespace icons {
inline constexpr std::string_view kAlert = "kit/icons/alert", kBack = "kit/icons/back", kCheck = "kit/icons/check",
                                  kClock = "kit/icons/clock", kClose = "kit/icons/close", kCopy = "kit/icons/copy",
                                  kDown = "kit/icons/down", kEdit = "kit/icons/edit", kFast = "kit/icons/fast",
                                  kGear = "kit/icons/gear", kGift = "kit/icons/gift", kGold = "kit/icons/gold",
                                  kHeart = "kit/icons/heart", kHelp = "kit/icons/help", kHome = "kit/icons/home",
                                  kInfo = "kit/icons/info", kLanguage = "kit/icons/language", kLeft = "kit/icons/left",
                                  kLock = "kit/icons/lock", kMail = "kit/icons/mail", kMinus = "kit/icons/minus",
                                  kMusic = "kit/icons/music", kNext = "kit/icons/next", kPause = "kit/icons/pause",
                                  kPlay = "kit/icons/play", kPlus = "kit/icons/plus", kReroll = "kit/icons/reroll",
                                  kRight = "kit/icons/right", kRuby = "kit/icons/ruby", kShield = "kit/icons/shield",
                                  kSkull = "kit/icons/skull", kSound = "kit/icons/sound",
                                  kStamina = "kit/icons/stamina", kStar = "kit/icons/star",
                                  kStarEmpty = "kit/icons/star_empty", kSword = "kit/icons/sword",
                                  kTrophy = "kit/icons/trophy", kUp = "kit/icons/up", kUpgrade = "kit/icons/upgrade",
                                  kVibrate = "kit/icons/vibrate", kVideo = "kit/icons/video";
}  // namespace icons

// White, to be tinted. The first four are nine-slices.
namespace shapes {
inline constexpr std::string_view kRounded = "kit/rounded", kPill = "kit/pill", kOutline = "kit/outline",
                                  kTag = "kit/tag", kCircle = "kit/circle", kRing = "kit/ring", kGlow = "kit/glow",
                                  kRays = "kit/rays";
}  // namespace shapes

Color ToneColor(Tone tone);

// For changing a tone at run time.
Sprite ButtonSprite(Tone tone);
Sprite SlotSprite(Tone tone);
Sprite RibbonSprite(Tone tone);
Sprite HeaderSprite(Tone tone);

}  // namespace kit
