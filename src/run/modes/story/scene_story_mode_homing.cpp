#include "enemies/projectiles/e_bullet_controller.h"
#include "run/modes/story/scene_story_mode.h"

namespace {

constexpr int kRequestsPerFrame = 5;

}  // namespace

void SceneStoryMode::AddRequest(const HomingRequestModel& request) {
    m_HomingRequests.push_back(request);
}

void SceneStoryMode::StartHoming() {
    if (std::exchange(m_ThreadHomingOn, true)) return;
    StartRoutine(ServeHomingRequests());
}

// Spread over frames, so that a volley of homing bullets never stalls one.
Routine SceneStoryMode::ServeHomingRequests() {
    while (true) {
        if (m_HomingRequests.empty()) {
            co_await PhysicsStep();
            continue;
        }
        for (int i = 0; i < kRequestsPerFrame && !m_HomingRequests.empty(); ++i) {
            const HomingRequestModel request = m_HomingRequests.front();
            m_HomingRequests.pop_front();
            Steer(request);
        }
        co_await EndOfFrame();
    }
}

void SceneStoryMode::Steer(const HomingRequestModel& request) const {
    if (!request.m_Bullet) return;
    switch (request.m_RotateType) {
        case HomingRequestModel::RotateType::Sprite:
            // TODO(enemies): the bullet's skeleton holder rather than the bullet, once bullets carry one.
            request.m_Bullet->GetNode().SetRotation(AngleOf(request.m_TargetPos - GetNode().Position()));
            break;
        case HomingRequestModel::RotateType::Whole:
            // TODO(enemies): turn the bullet towards the hero by at most four times its turn rate, once bullets
            // have one.
            break;
    }
}
