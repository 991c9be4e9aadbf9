// The run camera as the run scene puts it up:
//
//     GameCamera     GameCameraController, MyCamera2DFollow: the rig, which follows the hero
//       Shake        CameraControl, Camera: shaken about the rig's middle
//       CamBox       the view box, a trigger on the CamBox layer that makes the map grow
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "rules/field/camera/cam_box_controller.h"
#include "rules/field/camera/camera_control.h"
#include "rules/field/camera/collider_detector.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/camera/my_camera_2d_follow.h"

namespace {

// The width that the run starts with, before the first wave hands its own.
constexpr float kStartWidth = 10;

void BuildGameCamera(GameCameraController& controller) {
    Node& root = controller.GetNode();
    MyCamera2DFollow& follow = root.Add<MyCamera2DFollow>();
    follow.m_CamW = kStartWidth;
    follow.m_CamH = GameCameraController::CalcCamHeight(kStartWidth);
    follow.m_Damping = controller.m_CamProps.m_Damping;
    controller.m_CameraFollow = follow;
    controller.m_WidthToView = kStartWidth;

    Node& shake = root.AddChild("Shake");
    CameraControl& shaker = shake.Add<CameraControl>();
    shaker.MainAxis = root;
    shaker.ShakeAxis = shake;
    controller.m_CamShake = shaker;
    controller.m_MainCamera = shake.Add<Camera>(kStartWidth);

    Node& box = root.AddChild("CamBox");
    box.SetLayer(Layers::CamBox);
    ColliderDetector& detector = box.Add<ColliderDetector>();
    detector.m_BoxCollider = box.Add<BoxCollider>(Vec2{kStartWidth, kStartWidth}, Collider::Trigger);
    box.Add<CamBoxController>().m_Cam = controller;
    controller.m_CamBox = detector;
}

}  // namespace

GV_TEMPLATE("Prefabs/GamePlay/GameCamera", BuildGameCamera);
