#pragma once

#include <string>

#include "engine/scene/component.h"

class UiLabel;

namespace BuildInfo {
// When this build was made: month/day/year hours:minutes:seconds.
inline constexpr const char* BUILD_TIME = "03/28/2024 18:14:26";
}  // namespace BuildInfo

// "v." and the app's version, on the label of its node.
class LbVersion : public Component {
public:
    void OnCreate() override;

    Ref<UiLabel> lbVersion;
};

// Who plays which build against which server, for support and testers: the player, the version, the configuration set
// and the server's environment, with more detail in test builds.
class AppVersionLabel : public Component {
public:
    void OnStart() override;
    void UpdateVersionInfo();
    static std::string VersionText();

    Ref<UiLabel> text;

private:
    Routine UpdateLater();
};
