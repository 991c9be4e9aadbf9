#pragma once

struct HeaderTitleModel;

// The header over home's screens, as the screens below home reach it: the player or the money alone, a title with its
// back arrow, and the money alone while a popup is over it. Home's UIHeader is one.
class HeaderView {
public:
    virtual ~HeaderView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowUserInfo() = 0;
    virtual void ShowOnlyMoney() = 0;
    virtual void ShowTitle(const HeaderTitleModel& model) = 0;
    virtual void ClearButtonBack() = 0;
    virtual void ShowAPopup() = 0;
    virtual void HideAPopup() = 0;
};

// Home registers how the header is found and redrawn before main, so that what changes the resources below home can
// have it redrawn.
namespace HeaderBar {

struct Access {
    // Makes the header when there is none.
    HeaderView& (*get)() = nullptr;
    // The header, or none.
    HeaderView* (*find)() = nullptr;
};
void Register(const Access& access);
HeaderView& Get();
HeaderView* Find();
// Hides the header when one is up.
void ForceHide();

using Redrawer = void (*)();
void SetRedrawer(Redrawer redrawer);
// Redraws the bar when one is up.
void Redraw();

}  // namespace HeaderBar
