/*
 * Shows the endless floor and the buttons of the map's sections. A section's name_code drives it
 * all: it forms the key of the unlock setting, the keys of its texts, and the name passed on by a
 * tap. UpdateUI works out the lock that OnClick later goes by, so it has to run again after the
 * player's level changes.
 */
#include "home/world_map/map_widgets.h"

#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"

namespace {

constexpr int kDefaultUnlockLevel = 8;
constexpr float kSelectSeconds = 0.1f;

void SetAlpha(const Ref<UiImage>& image, const Ref<UiLabel>& label, float alpha) {
    if (image) image->SetAlpha(alpha);
    if (label) label->SetAlpha(alpha);
}

// A locked section fades as one piece: its name takes the map's own tint.
void Fade(const Ref<UiImage>& image, const Ref<UiLabel>& label) {
    constexpr float kLockedAlpha = 0.5f;
    // Without a picture there is no tint to share, so only the name's alpha changes.
    if (!image) return SetAlpha(image, label, kLockedAlpha);
    const Color faded = image->GetColor().WithAlpha(kLockedAlpha);
    image->SetColor(faded);
    if (label) label->SetColor(faded);
}

}  // namespace

void EndlessInfo::SetUp() {
    if (txtFloor)
        txtFloor->SetText(fmt::format("{} {}", LanguageUtils::GetLocalizeShort("floor"), UserData::GetEndlessLevel()));
}

void ItemMapSection::UpdateUI() {
    // Hides the padlock but leaves isLock as it is, and OnClick still goes by isLock.
    if (ignore_lock) {
        if (m_ImgLock) m_ImgLock->SetActive(false);
    } else {
        if (name_code == "campaign") {
            isLock = false;
        } else {
            const auto [found, level] = DBHelper::GetGameConfigInt(name_code + "_unlock_level", kDefaultUnlockLevel);
            const Shared<DBGameData> game = DBHelper::GetGameData();
            // Missing player data locks the section too. With a setting of 8, level 7 is locked
            // and level 8 is open.
            isLock = !found || !game || game->level < level;
        }
        if (m_ImgLock) m_ImgLock->SetActive(isLock);
        if (isLock) Fade(imgMap, txtName);
    }
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(name_code));
}

// Writes the alpha of locked sections as well, over the 0.5 that Fade gave them, so whichever of
// this and UpdateUI runs last decides it. The tint that Fade gave the name stays.
void ItemMapSection::SetSelected(const std::string& sectionName) {
    const bool selected = sectionName == name_code;
    SetAlpha(imgMap, txtName, selected ? 1.0f : 0.3f);
    Tweens::Scale(GetNode(), selected ? 1.2f : 1.0f, kSelectSeconds);
}

void ItemMapSection::ShowNotice(bool isShow) {
    MyUtils::ShowNoticeOnObject(GetNode(), isShow);
}

void ItemMapSection::OnClick() {
    if (!isLock) return OnClickSection(name_code);
    const std::string text = StringUtils::Format(
        LanguageUtils::GetLocalizeString("lock_" + name_code, "", LanguageCategory::Default), kDefaultUnlockLevel);
    // A section whose lock text comes out empty gets the general notice instead of a blank toast.
    if (text.empty()) return Toast::ShowComingSoon();
    Toast::getInstance().showToast(text, 2);
}
