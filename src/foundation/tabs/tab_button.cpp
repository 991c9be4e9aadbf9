/*
 * Drives the grey mask and the lock as inverses of one active flag.
 */
#include "foundation/tabs/tab_button.h"

#include "engine/ui/ui_group.h"

void TabButton::SetActive(bool isActive) {
    if (mask) {
        // The grey flag stays set in both states; enabling the group is what makes it show.
        mask->SetGrey(true);
        mask->SetEnabled(!isActive);
    }
    if (lockMask) lockMask->SetActive(!isActive);
}
