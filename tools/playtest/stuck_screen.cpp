// A screen that holds for good, as a wait that never ends would: a turning spinner, a line of text and one button
// that leads nowhere. The scripts of the random input show on it that a stuck screen is caught.

#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

void BuildStuckScreen(Node& root) {
    Page(root, Title("Loading"),
         Column({.gap = 12}, Icon(icons::kRuby, 96).Spin(90), Text("Waiting for an answer that never comes."),
                SmallButton("BtnContinue", "Continue", Tone::Info).Width(220).OnTap(root, [] {})));
}

}  // namespace

GV_SCENE("StuckScreen", BuildStuckScreen);
