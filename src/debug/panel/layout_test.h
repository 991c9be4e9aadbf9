#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

// The debug panel's layouts: the main one of switches, save edits and grants, and those of the ads, the game data and
// the local notifications.
GV_ENUM(LayoutTest, Main = 0, TestAd = 1, TestGameData = 2, TestLocalNoti = 3);

// A layout of the debug panel besides the main one, made from its own template under the panel. The panel calls
// Show(true) when it turns to the layout and Show(false) when it turns away; a layout that refreshes its fields when
// shown extends it.
class TestLayout : public Component {
public:
    virtual void Show(bool isShow) { SetActive(isShow); }
};

// The templates of those layouts, each the root of a TestLayout. A layout whose template is missing stays empty.
namespace TestLayoutTemplates {

inline constexpr char kAds[] = "Prefabs/UI/Test/UITestAds";
inline constexpr char kGameData[] = "Prefabs/UI/Test/UITestGameData";
inline constexpr char kLocalNotification[] = "Prefabs/UI/Test/UITestLocalNotification";

}  // namespace TestLayoutTemplates
