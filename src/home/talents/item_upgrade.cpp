/*
 * Shows one talent as a cell, owned or locked, and passes taps to clickUpgrade. SetUpgrade fills
 * it from the player's record, while SetEmpty keeps just the name and leaves _playerUpgrade null,
 * which is how the later calls know a locked cell. Both load the picture by name, and it arrives
 * after they return. The animations share two rigs, of which Play shows one and hides the other.
 */
#include "home/talents/item_upgrade.h"

#include "data/catalogue/talents/talents.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "home/talents/talent_texts.h"

namespace {

// Owned at once in full: their one level reads as the top.
bool IsOneLevelTalent(std::string_view nameCode) {
    return nameCode == "StartPerk" || nameCode == "RerollPerk";
}

}  // namespace

// `upgrade` must not be null: its name is read at once. Locked and open parts, glows, name and
// grey are all set again here, so a cell that was locked or still glowing can be filled anew.
void ItemUpgrade::SetUpgrade(Shared<DBPlayerUpgrade> upgrade) {
    _playerUpgrade = std::move(upgrade);
    _name_code = _playerUpgrade->upgrade_name;
    if (m_LockedLayout) m_LockedLayout->SetActive(false);
    if (m_OpenLayout) m_OpenLayout->SetActive(true);
    if (m_AnimSelect) m_AnimSelect->GetNode().SetActive(false);
    if (m_AnimUnlock) m_AnimUnlock->GetNode().SetActive(false);
    if (m_TxtLevel)
        m_TxtLevel->SetText(IsOneLevelTalent(_name_code)
                                ? LanguageUtils::GetLocalizeShort("max", LanguageCategory::Common)
                                : std::to_string(_playerUpgrade->level));
    if (m_TxtName) {
        m_TxtName->GetNode().SetActive(true);
        m_TxtName->SetText(LanguageUtils::GetLocalizeShort(_name_code, LanguageCategory::Talent));
    }
    if (m_Icon) m_Icon->SetGrey(false);
    LoadIcon();
    // Reset so that the next TogglePopup opens the tooltip for the new content.
    isShowPopup = false;
}

// The name is still needed without a record, since LoadIcon builds the path from it: "StartPerk"
// gives "Images/Upgrade/StartPerk", drawn grey.
void ItemUpgrade::SetEmpty(std::string nameCode) {
    _name_code = std::move(nameCode);
    _playerUpgrade = nullptr;
    if (m_LockedLayout) m_LockedLayout->SetActive(true);
    if (m_AnimSelect) m_AnimSelect->GetNode().SetActive(false);
    if (m_TxtLevel) m_TxtLevel->SetText("0");
    if (m_TxtName) m_TxtName->GetNode().SetActive(false);
    if (m_Icon) m_Icon->SetGrey(true);
    LoadIcon();
    isShowPopup = false;
}

void ItemUpgrade::LoadIcon() {
    if (m_Icon) SetIconWhenLoaded("Images/Upgrade/" + _name_code);
}

// `path` is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's temporary would dangle.
Task<> ItemUpgrade::SetIconWhenLoaded(std::string path) {
    // The cell shows its earlier picture until this resumes. m_Icon is tested again afterwards, as
    // LoadIcon tested it before the wait.
    const Sprite icon = co_await GameUtils::LoadImageAsync(_name_code, path);
    // A missing picture keeps the one there is.
    if (icon && m_Icon) m_Icon->SetSprite(icon);
}

// The other rig is hidden even when the one to show is missing, so an old glow never stays behind.
// Highlight and confirm play on m_AnimSelect, unlock and level-up on m_AnimUnlock.
void ItemUpgrade::Play(Ref<Rig>& shown, Ref<Rig>& hidden, std::string_view animation) {
    if (hidden) hidden->GetNode().SetActive(false);
    if (!shown) return;
    shown->GetNode().SetActive(true);
    shown->Play(animation, false);
}

void ItemUpgrade::ShowAnimHighlight() {
    Play(m_AnimSelect, m_AnimUnlock, "Glow");
}

void ItemUpgrade::ShowAnimConfirm() {
    Play(m_AnimSelect, m_AnimUnlock, "Confirm");
}

void ItemUpgrade::ShowAnimUnlock() {
    Play(m_AnimUnlock, m_AnimSelect, "Unlock");
}

void ItemUpgrade::ShowAnimLevelUp() {
    Play(m_AnimUnlock, m_AnimSelect, "Level_Up");
}

void ItemUpgrade::OnClick() {
    // A locked cell passes a null record, so the handler has to expect one.
    CallIfSet(clickUpgrade, _playerUpgrade);
}

void ItemUpgrade::TogglePopup() {
    isShowPopup = !isShowPopup;
    ShowInfo(isShowPopup);
}

void ItemUpgrade::ShowInfo(bool show) {
    if (!show || !_playerUpgrade) return;
    std::string text;
    // The row is the one for the level the player has. A description "Attack" whose stat reads
    // "5%" becomes "Attack +5%"; a row without a stat leaves the description alone.
    if (const Shared<DBUpgrade> row = DBHelper::GetUpgradeAt(_name_code, _playerUpgrade->level)) {
        text = _playerUpgrade->GetDesc();
        if (row->stat) text = fmt::format("{} +{}", text, TalentTexts::StatValue(*row->stat));
    }
    // The template's anchor is a small point at the top of the cell; without it the tooltip hangs
    // on the whole cell.
    Node& anchor = m_TooltipAnchor ? *m_TooltipAnchor : GetNode();
    PopupTooltip::getInstance().ShowInfo(text, anchor);
}

namespace {

using namespace kit;

// The other sizes follow from this one: the panel is 132 by 160, the slot 116, the lock's cover
// 108 and each glow 156, which leaves 12 around the cell's width.
constexpr float kCell = 132;
constexpr float kIcon = 96;

// The glows are drawn over the cell at its own size.
View Glow(Ref<Rig>& into) {
    return Showcase({kCell + 24, kCell + 24}, 60, (kCell + 24) / 2)
        .Named("Glow")
        .Do([&into](Node& show) {
            Rig& rig = show.Child(0).AddChild("Anim").Add<Rig>("UI/TalentGlow");
            // The glow runs on real time, so a changed game time scale does not slow it.
            rig.m_Clock = Clock::Real;
            into = rig;
            // Hidden until Play turns it on.
            rig.GetNode().SetActive(false);
        })
        .Over(Anchor::Center, {0, 16});
}

// The order in the stacks matters: the lock's cover comes after the icon it darkens, and the glows
// come last, over everything else. The tap belongs to the whole stack, so a locked cell answers
// too.
void BuildItemUpgrade(ItemUpgrade& cell) {
    Compose(cell,
            Stack(Tinted(shapes::kRounded, palette::kPanel).Size(kCell, kCell + 28),
                  Column({.gap = 2},
                         Stack(Slot(Tone::Info).Size(kCell - 16), Icon({}, kIcon).Named("Icon").Into(cell.m_Icon),
                               Stack(Tinted(shapes::kRounded, palette::kInk.WithAlpha(0.45f)).Size(kCell - 24),
                                     Icon(icons::kLock, 44))
                                   .Named("Locked")
                                   .Into(cell.m_LockedLayout),
                               View("TooltipAnchor").Size(8).Over(Anchor::Top).Into(cell.m_TooltipAnchor)),
                         Stack(Caption().Outlined().Width(kCell - 8).Named("TxtName").Into(cell.m_TxtName))
                             .Height(30)
                             .Named("Open")
                             .Into(cell.m_OpenLayout)),
                  Tag("0", Tone::Reward).Named("TxtLevel").Into(cell.m_TxtLevel).Over(Anchor::TopRight, {-10, -10}),
                  Glow(cell.m_AnimSelect), Glow(cell.m_AnimUnlock))
                .OnTap(cell, &ItemUpgrade::OnClick));
}

}  // namespace

GV_TEMPLATE(ItemUpgrade::kTemplate, BuildItemUpgrade);
