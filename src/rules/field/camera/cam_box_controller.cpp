/*
 * Ties the camera's box to its node and camera when the components are created, and resizes the
 * box from the camera's height on every update.
 */
#include "rules/field/camera/cam_box_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "rules/field/camera/game_camera_controller.h"

void CamBoxController::OnCreate() {
    // Only references that are still empty are looked up.
    if (!m_CamBox) m_CamBox = GetNode().Get<BoxCollider>();
    if (!m_Cam) m_Cam = GetNode().GetInParents<GameCameraController>();
    GetNode().SetTag(kTag);
}

void CalculateCameraBox::OnCreate() {
    if (!camBox) camBox = GetNode().Get<BoxCollider>();
    if (!cam) cam = GetNode().GetInParents<Camera>();
}

void CalculateCameraBox::Update() {
    if (!cam || !camBox) return;
    const Vec2 screen = Screen::Size();
    // A screen without height gives 1 instead of a division by zero. At 1080 x 1920 the ratio is
    // 0.5625, so a height of 16 gives a width of 9.
    ratio = screen.y > 0 ? screen.x / screen.y : 1;
    sizeY = cam->Height();
    sizeX = sizeY * ratio;
    camBox->m_Size = {sizeX, sizeY};
}
