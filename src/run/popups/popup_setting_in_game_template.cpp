// The pause menu: the three switches, the perks owned in two rows of six, the loot so far, the links and the language,
// and at the foot the way out of the level beside the way back into it.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"
#include "run/popups/perks/perk_image.h"
#include "run/popups/popup_setting_in_game.h"

using namespace kit;

namespace {

constexpr float kPerkWellHeight = 124;  // a perk's picture, its stars and the well's padding

View Switch(std::string_view name, std::string_view icon, std::string_view text, std::string_view term,
            Ref<UiToggle>& field) {
    return Column({.gap = 6}, Icon(icon, 52), Text(text).Localized(term, LanguageCategory::Settings),
                  Toggle(name).Into(field));
}

// The sound and music switches are on while muted, yet read as the home's settings do: lit while it plays.
View MuteSwitch(std::string_view name, std::string_view icon, std::string_view text, std::string_view term,
                Ref<UiToggle>& field) {
    return Switch(name, icon, text, term, field).Do([&field](Node&) {
        field->SetLooks(field->GetNode().FindDescendant("Off"), field->GetNode().FindDescendant("On"));
    });
}

// Said in a well that holds nothing yet.
View EmptyNote(std::string_view text, std::string_view term, Ref<Node>& into) {
    return Caption(text)
        .Localized(term, LanguageCategory::Ingame)
        .TextColor(palette::kMuted)
        .Named("EmptyNote")
        .Over(Anchor::Center)
        .Hidden()
        .Into(into);
}

// Each owned perk is named by its place in the row, "Skill1" to "Skill6" or "Passive1" to "Passive6".
View PerkRows(std::string_view name, std::string_view title, std::string_view term, std::string_view none,
              std::string_view noneTerm, std::string_view each, std::vector<Ref<PerkLevelInfo>>& rows, Ref<Node>& panel,
              Ref<Node>& empty) {
    const auto perk = [&rows, each = std::string(each)](int i) {
        return Instance(PerkLevelInfo::kTemplate).Named(fmt::format("{}{}", each, i + 1)).Into(rows);
    };
    return Column({.gap = 6, .align = UiAlign::Start}, Caption(title).Localized(term, LanguageCategory::Ingame),
                  // As tall empty as with a row of perks in it, so that an empty well reads as one.
                  Well(Row({.gap = 14}, Times(PopupSettingInGame::kPerkRows, perk)))
                      .MinSize(0, kPerkWellHeight)
                      .Named(name)
                      .Into(panel)
                      .Add(EmptyNote(none, noneTerm, empty)));
}

View Link(PopupSettingInGame& popup, std::string_view name, std::string_view icon, std::string action) {
    return IconButton(name, icon, Tone::Info).OnTap(popup, [&popup, action] { popup.OnClickActionButton(action); });
}

void BuildPopupSettingInGame(PopupSettingInGame& popup) {
    popup.m_ItemRewardPref = Prefab<ItemReward>::Load(ItemReward::kTemplate);
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
        Heading("Paused", Tone::Info).Localized("paused", LanguageCategory::Ingame),
        CloseButton().OnTap(popup, &PopupSettingInGame::Hide),
        Row({.gap = 48}, MuteSwitch("ToggleSound", icons::kSound, "Sound", "sound", popup.m_ToggleSound),
            MuteSwitch("ToggleMusic", icons::kMusic, "Music", "music", popup.m_ToggleMusic),
            Switch("ToggleVibrate", icons::kVibrate, "Vibration", "vibration", popup.m_ToggleVibrate)),
        PerkRows("ActivePerks", "Skills", "skills_owned", "No skills yet", "skills_none", "Skill",
                 popup.m_ListActivePerkInfo, popup.m_PanelActivePerks, popup.m_NoActivePerks),
        PerkRows("PassivePerks", "Passives", "passives_owned", "No passives yet", "passives_none", "Passive",
                 popup.m_ListPassivePerkInfo, popup.m_PanelPassivePerks, popup.m_NoPassivePerks),
        Column({.gap = 6, .align = UiAlign::Start}, Caption("Loot").Localized("loot", LanguageCategory::Ingame),
               Well(ScrollRow(Row({.gap = 8}).Named("Loots").Into(popup.m_ItemLootsContainer)))
                   .Height(120)
                   .Add(EmptyNote("No loot yet", "loot_none", popup.m_NoLoot))),
        Row({.gap = 14}, Link(popup, "BtnSupport", icons::kHelp, "support"),
            Link(popup, "BtnFacebook", icons::kHeart, "facebook"), Link(popup, "BtnDiscord", icons::kMail, "discord"),
            Link(popup, "BtnLanguage", icons::kLanguage, "language"),
            Link(popup, "BtnFeedback", icons::kEdit, "feedback")),
        Button("BtnLinkAccount", "Link account", Tone::Info)
            .Localized("link_account", LanguageCategory::Ingame)
            .OnTap(popup, &PopupSettingInGame::ClickLoginCall)
            .Hidden()
            .Into(popup.btnLinkAccount),
        Row({.gap = 20},
            Button("BtnExitBattle", "Exit level", Tone::Danger)
                .Localized("exit_level", LanguageCategory::Ingame)
                .OnTap(popup, &PopupSettingInGame::OnClickExit)
                .Into(popup.m_BtnExitBattle),
            Button("BtnResume", Tone::Confirm, Icon(icons::kPlay, 40), Text("Resume"))
                .Localized("resume", LanguageCategory::Ingame)
                .OnTap(popup, &PopupSettingInGame::Hide)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}

}  // namespace

GV_TEMPLATE(PopupSettingInGame::kTemplate, BuildPopupSettingInGame);
