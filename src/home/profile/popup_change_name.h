#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

struct BaseResponse;
class UiButton;
class UiLabel;
class UiTextField;

// A new name for the player. The first change is free, each later one costs the configured rubies; the backend decides
// which names are taken or not allowed, and the popup closes on its answer either way.
class PopupChangeName : public SingletonPopup<PopupChangeName> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupChangeName";
    static PopupChangeName& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupChangeName"); }

    PopupChangeName() { m_CountsInHome = true; }

    // `OnNameChange` runs after the backend's answer, whatever it was.
    void Show(Action<> OnNameChange);
    using SingletonPopup::Show;
    // Nothing happens while the field is empty.
    void OnClickUpdate();
    // The button can be pressed only while the field holds a name.
    void OnNameEdited(const std::string& text);

    Ref<UiTextField> txtName;
    Ref<UiLabel> txtRuby;
    Ref<UiButton> btnUpdate;
    Action<> _onNameChange;

private:
    void OnAnswer(bool success, const BaseResponse& response);
};
