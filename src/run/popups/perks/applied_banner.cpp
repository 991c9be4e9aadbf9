/*
 * Builds a banner's whole showing as one tween sequence and returns it to the caller. The starting
 * look is set at once, before the first step plays.
 */
#include "run/popups/perks/applied_banner.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/widgets/anim_show_ui.h"

namespace {

constexpr float kStep = 0.15f;

}  // namespace

Tween PlayAppliedBanner(Node& banner, UiLabel& title, UiLabel& msg, const std::vector<Ref<AnimShowUI>>& anims,
                        float duration, Action<> hide) {
    for (const Ref<AnimShowUI>& anim : anims) anim->StartAnim(false);
    banner.SetLocalScale(0);
    const Color clear = title.GetColor().WithAlpha(0);
    for (UiLabel* text : {&title, &msg}) text->SetColor(clear);
    Tween sequence = Tweens::Sequence(banner)
                         .Append(Tweens::Scale(banner, 1, kStep))
                         .Append(Tweens::Fade(title, 1, kStep))
                         .Join(Tweens::Fade(msg, 1, kStep));
    // A banner that stays never calls `hide`.
    if (duration <= 0) return sequence;
    // With a duration of 2 the entrance takes 0.3 s, the hold 2 s and the joined exit 0.15 s, so
    // `hide` runs after 2.45 s.
    return sequence.AppendInterval(duration)
        .AppendCallback([anims] {
            // The callback holds its own copy of the list and checks each entry, as one may be
            // gone by then.
            for (const Ref<AnimShowUI>& anim : anims)
                if (anim) anim->AnimHide();
        })
        .Append(Tweens::Fade(title, 0, kStep))
        .Join(Tweens::Fade(msg, 0, kStep))
        .Join(Tweens::Scale(banner, 0, kStep))
        .AppendCallback(std::move(hide));
}
