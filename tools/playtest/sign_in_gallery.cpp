// A scene that opens the sign-in popups, to look at them and to press them in play scripts. A choice shows as a toast.

#include "backend/signin/popup_link_fb.h"
#include "backend/signin/popup_login_select.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/toast.h"

using namespace kit;

namespace {

void Tell(std::string_view choice) {
    Toast::getInstance().showToast(fmt::format("Chose {}", choice), 1.5f);
}

void OpenLoginSelect() {
    PopupLoginSelect::getInstance().Show([](PopupLoginSelect::LoginProvider provider) { Tell(EnumName(provider)); });
}

void OpenLinkAccount() {
    PopupLinkFB::getInstance().Show({.slevel = 27, .sexp = 1200, .sruby = 4350},
                                    [](LinkFBResult result) { Tell(EnumName(result)); });
}

void BuildSignInGallery(Node& root) {
    Page(root, Title("Sign-in"),
         Column({.gap = 12},
                SmallButton("OpenLoginSelect", "Choose", Tone::Info).Width(220).OnTap(root, OpenLoginSelect),
                SmallButton("OpenLinkAccount", "Conflict", Tone::Info).Width(220).OnTap(root, OpenLinkAccount)));
}

}  // namespace

GV_SCENE("SignInGallery", BuildSignInGallery);
