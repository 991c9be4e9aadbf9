/*
 * Queues homing requests as a linked list and serves them a few per frame. AddRequest appends at
 * the tail, while the routine that StartHoming launches takes from the head and hands each request
 * to Steer. Both sides share the two ends of the list, which are both empty when nothing waits.
 */
#include "run/modes/story/scene_story_mode.h"

#include "combat/hero/hero_controller.h"
#include "enemies/projectiles/e_bullet_controller.h"

namespace {

constexpr int kRequestsPerFrame = 5;
constexpr float kWholeTurns = 4;  // a whole bullet turns this many times faster than its own homing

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
    // A second call finds the flag already set and returns, so a single routine drains the queue.
    if (std::exchange(m_ThreadHomingOn, true)) return;
    StartRoutine(ServeHomingRequests());
}

// Spread over frames, so that a volley of homing bullets never stalls one.
Routine SceneStoryMode::ServeHomingRequests() {
    while (true) {
        if (!m_CurrentHomingRequest) {
            // Without this wait an empty queue would keep the loop spinning within one frame.
            co_await PhysicsStep();
            continue;
        }
        // Twelve waiting requests go out in batches of 5, 5 and 2.
        for (int i = 0; i < kRequestsPerFrame && m_CurrentHomingRequest; ++i) {
            const Shared<HomingRequestModel> request = m_CurrentHomingRequest;
            m_CurrentHomingRequest = request->m_NextRequest;
            // If the tail stayed set, AddRequest would link the next request behind one already
            // served and the head would stay empty.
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
            if (request.m_Bullet->m_SpineHolder)
                request.m_Bullet->m_SpineHolder->SetRotation(AngleOf(request.m_TargetPos - GetNode().Position()));
            break;
        case HomingRequestModel::RotateType::Whole:
            if (m_Hero)
                request.m_Bullet->TurnToward(m_Hero->Position(),
                                             kWholeTurns * request.m_Bullet->m_Angle * Time::FixedDelta());
            break;
    }
}
