#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Rig;
class UiImage;
class UiLabel;
struct DBPlayerUpgrade;

// One talent on the talent screen: its icon, name and level once owned, or a lock over the icon with level 0 before
// the first purchase. Two glows over it play the roulette's highlight and confirmation and the reveal's unlock or
// level-up. A tap shows the owned talent's description in a tooltip.
class ItemUpgrade : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Upgrade/ItemUpgrade";

    void SetUpgrade(Shared<DBPlayerUpgrade> upgrade);
    void SetEmpty(std::string nameCode);

    // Each plays once, at once.
    void ShowAnimHighlight();
    void ShowAnimConfirm();
    void ShowAnimUnlock();
    void ShowAnimLevelUp();
    void DoAnimate() { ShowAnimHighlight(); }

    // False does nothing; a cell that the player does not own shows nothing either.
    void ShowInfo(bool show);
    void TogglePopup();
    void OnClick();
    const std::string& GetNameCode() const { return _name_code; }

    // The owned row, none for a locked cell.
    Action<Shared<DBPlayerUpgrade>> clickUpgrade;
    Shared<DBPlayerUpgrade> _playerUpgrade;
    std::string _name_code;
    bool isShowPopup = false;

    Ref<Node> m_LockedLayout, m_OpenLayout, m_TooltipAnchor;
    Ref<UiLabel> m_TxtName, m_TxtLevel;
    Ref<UiImage> m_Icon;
    Ref<Rig> m_AnimSelect, m_AnimUnlock;

private:
    void LoadIcon();
    Task<> SetIconWhenLoaded(std::string path);
    void Play(Ref<Rig>& shown, Ref<Rig>& hidden, std::string_view animation);
};
