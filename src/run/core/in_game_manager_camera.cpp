/*
 * Lets the rest of the game shake the run camera and ask what it sees, with an answer ready for
 * when there is no camera. The queries get the camera from one lookup, which retries the search
 * while the link is empty.
 */
#include "foundation/text/game_setting.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/core/in_game_manager.h"

GameCameraController* InGameManager::RunCamera() {
    if (!HasInstance()) return nullptr;
    InGameManager& manager = getInstance();
    if (!manager.m_Cam) manager.Normalize();
    return manager.m_Cam.Get();
}

void InGameManager::ShakeCam(float intensity, int shakes, float speed, bool forceShake) {
    // A forced shake ignores the player's setting.
    if (!forceShake && !GameSetting::getInstance().SHAKE_CAM) return;
    GameCameraController* camera = RunCamera();
    // A shake under way is left to finish, so a burst of requests does not restart it.
    if (camera && !camera->IsShaking()) camera->ShakeCam(intensity, shakes, speed);
}

// No platform of ours can vibrate yet, so the setting has nothing to switch.
void InGameManager::VibrateDevice() {}

bool InGameManager::CheckPointInsideCamera(Vec2 position) {
    const GameCameraController* camera = RunCamera();
    // Without a camera every point counts as outside.
    return camera && camera->CheckPointInsideCamera(position);
}

bool InGameManager::CheckPointInsideCamera(Vec2 position, float disOffset) {
    const GameCameraController* camera = RunCamera();
    return camera && camera->CheckPointInsideCamera(position, disOffset);
}

bool InGameManager::CheckPointInsideScreen(Vec2, float) {
    return true;
}

Vec2 InGameManager::GetPointInsideCamera() {
    const GameCameraController* camera = RunCamera();
    return camera ? camera->GetPosInsideCamera() : Vec2{0, 0};
}
