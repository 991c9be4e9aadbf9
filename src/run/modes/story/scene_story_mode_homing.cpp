#include "run/modes/story/scene_story_mode.h"

namespace {

constexpr int kRequestsPerFrame = 5;

}  // namespace

void SceneStoryMode::AddRequest(const Shared<HomingRequestModel>& request) {
    if (!request) return;
    if (m_LastHomingRequest) {
        m_LastHomingRequest->m_NextRequest = request;
    } else {
        m_CurrentHomingRequest = request;
    }
    m_LastHomingRequest = request;
}

void SceneStoryMode::StartHoming() {
    if (std::exchange(m_ThreadHomingOn, true)) return;
    StartRoutine(ServeHomingRequests());
}

// Spread over frames, so that a volley of homing bullets never stalls one.
Routine SceneStoryMode::ServeHomingRequests() {
    while (true) {
        if (!m_CurrentHomingRequest) {
            co_await PhysicsStep();
            continue;
        }
        for (int i = 0; i < kRequestsPerFrame && m_CurrentHomingRequest; ++i) {
            const Shared<HomingRequestModel> request = m_CurrentHomingRequest;
            m_CurrentHomingRequest = request->m_NextRequest;
            if (!m_CurrentHomingRequest) m_LastHomingRequest = {};
            Steer(*request);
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
