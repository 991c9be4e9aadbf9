// A screen whose text kept its placeholder, as a text that was never filled in would. The scripts of the random input
// show on it that a missing text is caught.

#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

void BuildMissingTextScreen(Node& root) {
    Page(root, Title("Rewards"),
         Column({.gap = 12}, Text("{0} gold").Named("LbGold"),
                SmallButton("BtnContinue", "Continue", Tone::Info).Width(220).OnTap(root, [] {})));
}

}  // namespace

GV_SCENE("MissingTextScreen", BuildMissingTextScreen);
