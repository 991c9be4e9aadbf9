#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_popup.h"

struct DBGameData;
struct DBHomeNotice;
struct DBPlayer;
class UiLabel;

// A notice that the game's operators put on the home screen: a title, a text, a picture and a button that opens a page
// or goes to a feature.
class PopupHomeNotice : public SingletonPopup<PopupHomeNotice> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupHomeNotice";
    static PopupHomeNotice& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupHomeNotice"); }

    // For this player's level, platform and segment, and not yet acted on when it shows only until then.
    static bool CanShowNotice(const DBHomeNotice& notice, const DBGameData& gameData, const DBPlayer& player);
    static std::vector<Shared<DBHomeNotice>> getListActiveNotice();
    // No trigger picks a notice yet, so this answers false.
    static bool Trigger(const std::string& trigger);

    PopupHomeNotice() { m_CountsInHome = true; }
    using SingletonPopup::Show;
    void Show(const Shared<DBHomeNotice>& dbHomeNotice);
    void ClickAction();
    void ClickHidePopup();

    Ref<UiLabel> title, desc, txtBtnAction, txtNote;
    Ref<Node> imgIcon, bg;
    Shared<DBHomeNotice> _currentNotice;
    static std::map<std::string, int> showedPopup;
};
