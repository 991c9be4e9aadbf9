#pragma once

#include "engine/scene/component.h"

// Shakes the camera: its shake node jumps between random points around where it rests, and comes back to rest after
// the last one. It can also glide its main node by an offset. It is switched on only while it shakes or glides.
class CameraControl : public Component {
public:
    void OnCreate() override;
    void Update() override;

    // Only while the player's camera-shake setting is on.
    void Shake(float intensity, int shakes, float speed);
    void Move(float dx, float dy, float speed);
    void SetPosition(Vec2 position);
    bool IsShaking() const { return _isShaking; }

    float MoveSpeed = 10;
    float SnapDistance = 0.25f;
    Ref<Node> MainAxis;
    Ref<Node> ShakeAxis;
    bool IsMoving = false;

private:
    void PickShakePoint();

    Vec2 _newPosition{0, 0};
    float _currentMoveSpeed = 0;
    bool _isShaking = false;
    int _shakeCount = 0;
    float _shakeIntensity = 0;
    float _shakeSpeed = 0;
    float _baseX = 0;
    float _baseY = 0;
    Vec2 _nextShakePosition{0, 0};
};
