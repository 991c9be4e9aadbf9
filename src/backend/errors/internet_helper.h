#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Asks the player to turn the network on before a feature that needs it, and lets the feature go on once it is.
class InternetHelper : public Component {
public:
    // 0 or less: never ask; 1: ask, offering to play anyway; 2 or more: ask with retry only.
    void Init(int type, Action<> byPassAction);
    void CheckInternet();
    void AskActiveInternet(int requireType);
    void PlayAnyway();
    void RetryInternet();

    // Whether the feature behind the remote switch `configKey` (1 by default) may go on: it is off, or the network is
    // there.
    static bool CanPlayWithNoInternet(std::string_view configKey);

    int require_type = 0;
    Action<> ByPassRequireAction;

private:
    // The question stays up through retries, so it has to go once the feature goes on.
    bool m_Asking = false;
};
