/*
 * Steps two separate motions per frame: a glide of MainAxis and a shake of ShakeAxis. Shake and
 * Move only set the goal and switch the component on; Update does the moving, and whichever motion
 * ends last switches it off again.
 */
#include "rules/field/camera/camera_control.h"

#include "engine/core/random.h"
#include "foundation/text/game_setting.h"

void CameraControl::OnCreate() {
    if (!MainAxis) MainAxis = GetNode();
    if (!ShakeAxis) ShakeAxis = GetNode();
    // The rest position is read once, here, and not when a shake starts; a shake begun during
    // another would otherwise take a displaced point for rest.
    _baseX = ShakeAxis->LocalPosition().x;
    _baseY = ShakeAxis->LocalPosition().y;
    SetEnabled(false);
}

void CameraControl::Shake(float intensity, int shakes, float speed) {
    if (!GameSetting::getInstance().SHAKE_CAM) return;
    SetEnabled(true);
    _isShaking = true;
    _shakeCount = shakes;
    _shakeIntensity = intensity;
    _shakeSpeed = speed;
    PickShakePoint();
}

void CameraControl::PickShakePoint() {
    // A look, not a rule: the run must not change with the player's shake setting.
    RandomStream& random = Random::Cosmetic();
    _nextShakePosition = {random.Range(-_shakeIntensity, _shakeIntensity),
                          random.Range(-_shakeIntensity, _shakeIntensity)};
}

void CameraControl::Move(float dx, float dy, float speed) {
    // A speed of 0 or less means the default MoveSpeed.
    _currentMoveSpeed = speed > 0 ? speed : MoveSpeed;
    _newPosition = Position() + Vec2{dx, dy};
    IsMoving = true;
    SetEnabled(true);
}

void CameraControl::SetPosition(Vec2 position) {
    MainAxis->SetPosition(position);
}

void CameraControl::Update() {
    const float step = Time::Delta();
    if (IsMoving) {
        const Vec2 at = MoveTowards(MainAxis->Position(), _newPosition, _currentMoveSpeed * step);
        MainAxis->SetPosition(at);
        // Within SnapDistance the rest of the way is jumped, so the glide ends exactly on its
        // target.
        if (Distance(at, _newPosition) < SnapDistance) {
            MainAxis->SetPosition(_newPosition);
            IsMoving = false;
            if (!_isShaking) SetEnabled(false);
        }
    }
    if (!_isShaking) return;
    const Vec2 at = MoveTowards(ShakeAxis->LocalPosition(), _nextShakePosition, _shakeSpeed * step);
    ShakeAxis->SetLocalPosition(at);
    // A point counts as reached within a fifth of the intensity, so 0.1 for an intensity of 0.5.
    if (Distance(at, _nextShakePosition) > _shakeIntensity / 5) return;
    // With 3 shakes, the first point reached leaves 2 and a new random one is picked, the second
    // leaves 1 and the node heads for rest, the third leaves 0 and ends the shake exactly at rest.
    --_shakeCount;
    if (_shakeCount <= 0) {
        _isShaking = false;
        ShakeAxis->SetLocalPosition({_baseX, _baseY});
        if (!IsMoving) SetEnabled(false);
    } else if (_shakeCount == 1) {
        _nextShakePosition = {_baseX, _baseY};
    } else {
        PickShakePoint();
    }
}
