// The unique-skill button's look: a round button with the skill's picture, a dark sweep over it that drains with the
// cooldown, the seconds left, a glow while the skill casts and a shade while it may not be used.

#include "combat/skills/hero_unique_skill_btn.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float kSize = 116;

void BuildHeroUniqueSkillBtn(HeroUniqueSkillBtn& button) {
    using namespace kit;
    Stack(Tinted(shapes::kCircle, palette::kPanel).Size(kSize),
          Stack().Named("Image").Size(kSize - 24).Into(button.m_ImageContainer),
          Tinted(shapes::kCircle, palette::kInk.WithAlpha(0.6f))
              .Size(kSize)
              .Named("Fill")
              .Hidden()
              .Into(button.m_ProgressBar),
          Tinted(shapes::kGlow, ToneColor(Tone::Reward))
              .Size(kSize * 1.3f)
              .Named("InUse")
              .Hidden()
              .Into(button.m_IsUsingSkillImage),
          Tinted(shapes::kCircle, Color{0, 0, 0, 0.45f}).Size(kSize).Named("Shadow").Hidden().Into(button.m_ImgShadow),
          Tinted(shapes::kRing, palette::kPaper).Size(kSize),
          Title("0").Named("LbTime").Hidden().Into(button.m_LbCountTime))
        .Named("BtnUniqueSkill")
        .ApplyTo(button.GetNode());
    button.m_ProgressBar->SetFill(UiImage::Fill::Clockwise);
}

}  // namespace

GV_TEMPLATE(HeroUniqueSkillBtn::kPath, BuildHeroUniqueSkillBtn);
