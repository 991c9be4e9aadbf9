// The animation of each hire offer, laid over its backdrop: every rig of the folder, named after the hero row's
// hire_offer_asset, so that an offer's animation is one rig and one drawing.

#include <filesystem>

#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "engine/scene/template.h"
#include "foundation/kit/kit.h"
#include "shop/hire_hero/popup_hire_hero.h"

using namespace kit;

namespace {

constexpr const char* kFolder = "UI/Offer";
// The drawings are as large as the backdrop, at a hundred of its units to one of the rig's.
constexpr Vec2 kSize{500, 280};
constexpr float kZoom = 100;

void RegisterHireOfferArt() {
    for (const std::filesystem::path file : Package::List(fmt::format("rigs/{}", kFolder), ".rig")) {
        const std::string asset = file.stem().string();
        const std::string rig = fmt::format("{}/{}", kFolder, asset);
        Templates::Register(PopupHireHero::kOfferAnimations + asset, [rig](Node& root) {
            Showcase(kSize, kZoom, 0)
                .Cover()
                .Do([rig](Node& show) {
                    Rig& animation = show.Child(0).AddChild("Anim").Add<Rig>(rig, "idle");
                    animation.m_Clock = Clock::Real;
                })
                .ApplyTo(root);
        });
    }
}
GV_TEMPLATES(RegisterHireOfferArt);

}  // namespace
