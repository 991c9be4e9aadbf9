#pragma once

#include <string>

#include "engine/core/callback.h"
#include "run/perks/blessing.h"

// The offers that stop a run and wait for the player. Each only reports back; the run scene does the rest.
// TODO(run): the popups themselves; until then each is declined at once.

// A second life: watch an advert, pay rubies or use a ticket, within a countdown.
class PopupRevive {
public:
    static void Show(const std::string& /*location*/, Action<> /*onSuccess*/, Action<> /*onFail*/, Action<> onSkip,
                     float /*countdown*/, int /*paidRevives*/) {
        CallIfSet(onSkip);
    }
};

// Double speed for the rest of the run, for an advert.
class PopupSpeedUp {
public:
    static void Show(Action<> /*onSuccess*/, Action<> /*onFail*/, Action<> onSkip) { CallIfSet(onSkip); }
};

// A blessing for the whole run, bought with rubies or an advert.
class PopupBlessing {
public:
    static void Show(BlessingType /*type*/) {}
};
