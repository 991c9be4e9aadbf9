#pragma once

#include <string>
#include <vector>

#include "data/enums/game_feature.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"

// Turns the link the app was opened with, or one that arrives while it runs, into the feature the home scene opens:
// the text between the first "?" and the next one names it. The link stays until another replaces it, so the home
// scene finds the same feature each time it is entered from the splash.
class MyDeeplinkManager : public SingletonObject<MyDeeplinkManager> {
public:
    static MyDeeplinkManager& getInstance() { return SingletonObject::getInstance("MyDeeplinkManager"); }

    void OnCreate() override;
    // Once: listens for links and takes the launch link.
    void InitDeeplink();
    void OnDeeplinkActivated(const std::string& link);
    // Tells the handlers the stored link's feature again.
    void ActiveDeeplink();
    GameFeature GetActiveFeatureFromDeeplink() const;

    bool m_IsInit = false;
    std::string m_DeeplinkURL;
    std::string m_FeatureName;
    // The home scene's handler; each is told the feature of every link.
    std::vector<Action<GameFeature>> m_OnActiveDeeplink;
};
