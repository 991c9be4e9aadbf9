#include "foundation/scenes/my_scene.h"

#include "backend/api/player_token.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

void MyScene::OnStart() {
    APIHelper::GetPlayerToken();
}

void MyScene::TrackView() {
    Log::Info("MyScene: TrackView {}", Scenes::Current());
    Log::Info("MyScene: TrackView {} Done", Scenes::Current());
}
