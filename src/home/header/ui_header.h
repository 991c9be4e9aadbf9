#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/header_title_model.h"

struct DBGameData;
class IconStamina;
class UiButton;
class UiImage;
class UiLabel;
class UIUserInfo;

// The bar at the top of the home screens: the player's level, name and experience, stamina with its regrowth
// countdown, gold and rubies, or a title with a way back. It lives for the whole app and is shown, hidden or retitled
// by each screen. Stamina regrows only here: about once a second while the bar is shown, the time since the last grant
// is turned into stamina through the rules.
class UIHeader : public Component, public HeaderView {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/UIHeader";

    static UIHeader& getInstance();
    // None until something asks for the bar.
    static UIHeader* instance();
    // Hides the bar if there is one, and never makes it.
    static void ForceHide();

    void Show() override;
    void ShowOnTopLayer();
    void ShowOnLayer(int layer);
    void Hide() override;
    bool IsShow() const { return isShow; }

    // Every counter, from the save.
    void UpdateUI();
    void OnUpdateMoney() { UpdateUI(); }
    // Where flying gold, rubies, experience and stamina land.
    void UpdateCountFx();
    void SetStamina(DBGameData& gameData);

    void ShowUserInfo() override;
    void HideUserInfo();
    void ShowMoney();
    void ShowOnlyMoney() override;
    // The rune counter in place of the stamina.
    void ShowRune(bool is_show);
    void ShowTitle(const HeaderTitleModel& model) override;
    void ShowTitle(std::string_view title_code, Action<> onClickBack);
    void ShowTitle(std::string_view title);
    void UpdateTitle(std::string_view title);
    void ShowBtnBack(Action<> action);
    void ShowBtnHome(Action<> action);
    void ShowBtnAvatar(Action<> action);
    void ClearButtonBack() override { m_OnClickBack = {}; }
    void ShowHomeNotice(bool isShow);
    // A full-screen popup opens over the bar, or closes.
    void ShowAPopup() override { ShowOnlyMoney(); }
    void HideAPopup() override;
    // The corner of the gold counter's box on the screen.
    Vec2 GetGoldPosition() const;

    void OnClickBack();
    void OnClickAvatar();
    void ClickLevel();
    void goToShopGold();
    void goToShopGem();
    void goToAddStamina();
    void ClickSettings();
    void ClickMail();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    Ref<Node> m_Root, m_HeaderBG;
    Ref<Node> m_PanelUserInfo;
    Ref<UIUserInfo> m_UIUserInfo;
    Ref<UiImage> imgAvatar, imgXpProgress;
    Ref<UiLabel> m_LbName, m_LbLevel;
    Ref<Node> m_panelBackButton;
    Ref<UiLabel> m_LbTitle;
    Ref<Node> m_BtnBack, m_BtnHome;
    Ref<Node> m_panelCurrency;
    Ref<UiLabel> m_LbGold, m_LbDiamond;
    // The gold's and the rubies' shop buttons, and the plus on each.
    Ref<Node> iconAddGold, iconPlusGold, iconAddRuby, iconPlusRuby;
    Ref<Node> m_PanelStamina;
    Ref<IconStamina> iconStamina;
    Ref<UiButton> btnAddStamina;
    Ref<Node> iconAddStamina;
    Ref<UiLabel> txtStaminaCountdown;
    Ref<Node> m_PanelRune;
    Ref<UiLabel> m_LbRune;
    Ref<UiLabel> txtReviveCount;
    // The experience towards the next level along the foot of the bar; the one under the name is set with the
    // player's info.
    Ref<UiImage> expBar;
    Ref<Node> toolTipLevel;
    Ref<UiLabel> txtToolTipLevelUp;
    Ref<Node> m_BtnMail, m_BtnSettings;
    Ref<Node> m_TransformGold, m_TransformRuby, m_TransformEXP, m_TransformStamina;

private:
    // Grants the stamina of the whole periods since the last grant, and shows the time to the next.
    void CheckStamina();

    bool isShow = false;
    int nextUpdate = 1;
    std::vector<HeaderTitleModel> m_ListTitle;
    Action<> m_OnClickBack;
    Action<> m_OnClickAvatar;
};
