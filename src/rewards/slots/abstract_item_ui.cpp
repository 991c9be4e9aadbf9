/*
 * Writes one start delay into the show animations below a card, inactive nodes included.
 */
#include "rewards/slots/abstract_item_ui.h"

#include "foundation/widgets/anim_show_ui.h"

void AbstractItemUI::SetDelayAnim(float delay) {
    for (const Ref<AnimShowUI>& anim : GetNode().GetAllInChildren<AnimShowUI>(Inactive::Include))
        if (anim) anim->m_DelayAnim = delay;
}
