/*
 * Fills the grid's medal cell and the medal card from a medal's model; both share one picture
 * helper and upper-case the name, and the cell keeps the model so that a later tap can hand it to
 * its listener.
 */
#include "home/profile/medals.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/util/string_utils.h"

namespace {

constexpr char kMedalFolder[] = "Images/Medals/";

void ShowMedalPicture(const Ref<UiImage>& image, const PlayerMedalModel& medal) {
    if (image) image->SetSprite(GameUtils::LoadImage(medal.name_code, kMedalFolder + medal.name_code));
}

}  // namespace

void MedalItem::SetMedal(const PlayerMedalModel& medal) {
    _medalModel = medal;
    if (imgLock) imgLock->GetNode().SetActive(!medal.isUnlocked);
    ShowMedalPicture(imgMedal, medal);
    if (txtName) txtName->SetText(StringUtils::ToUpper(medal.name));
}

void MedalItem::OnClick() {
    CallIfSet(OnClickMedal, _medalModel);
}

void PopupMedalInfo::Show(const PlayerMedalModel& medal) {
    if (txtDesc) txtDesc->SetText(medal.desc);
    if (txtName) txtName->SetText(StringUtils::ToUpper(medal.name));
    ShowMedalPicture(imgMedal, medal);
    // Calls the overload without arguments that the class brings in from its base, after the
    // fields hold this medal.
    Show();
}
