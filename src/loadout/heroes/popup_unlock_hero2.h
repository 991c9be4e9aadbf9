#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;
struct DBPlayerHero;
struct HeroModel;

// Presents heroes that were just unlocked or evolved: their figures side by side, their names and stars.
class PopupUnlockHero2 : public SingletonPopup<PopupUnlockHero2> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupUnlockHero2";
    static PopupUnlockHero2& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupUnlockHero2"); }

    GV_NESTED_ENUM(PopupType, UnlockHero, EvolveHero);

    PopupUnlockHero2() { m_CountsInHome = true; }

    // The two power figures are not shown.
    void Show(PopupType type, Action<> next, const Shared<DBPlayerHero>& hero, float powerIncrease, float totalPower);
    void Show(PopupType type, Action<> next, const std::vector<Shared<DBPlayerHero>>& heroes, float powerIncrease,
              float totalPower);
    using SingletonPopup::Show;
    // True once the player goes on.
    Task<bool> ShowAsync(PopupType type, std::vector<Shared<DBPlayerHero>> heroes, float powerIncrease,
                         float totalPower);
    // One unit of `count`, at its place in the row.
    void LoadCharacter(const HeroModel& hero, int index, int count);
    void ClickOk();

    PopupType m_PopupType = PopupType::UnlockHero;
    Action<> actionNext;
    Ref<UiLabel> txtLabel, lbButton, txtName;
    Ref<Node> m_Stars, m_HeroStand, m_Preview;

private:
    void ShowTitles();
    void StartShow();
};
