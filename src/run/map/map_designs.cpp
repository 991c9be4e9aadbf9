// One template for each row of the map design table, "LevelDesign/MapDesign/<name>", and one for its tiles,
// "LevelDesign/MapDesign/<name>/Tile". A row's expansion type picks its builder:
//
//     Infinity      tiles in every direction, no walls
//     Square        one walled field, the first tile, which asks for no neighbours
//     OnlyVertical  a column of tiles between two side walls, which grow with every new row
//
//     <name>        MapControllerGenerate
//       Parts       the tiles: Ground, Outside, Border, Scenery, and the trigger that the camera's view box enters
//       WallLeft, WallRight, WallTop, WallBottom          solid, on the Ground layer
//       CamWallLeft, CamWallRight, CamWallTop, CamWallBottom   where the camera stops: on the field's edge, the top
//                                                               one above it by the heads-up display's height
//       BossFence     the boss arena, on the maps that are no walled square
#include <cmath>

#include "data/catalogue/packaged_rows.h"
#include "data/catalogue/worlds/db_map_design.h"
#include "enemies/waves/boss/boss_fence.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/util/colors.h"
#include "foundation/world/layers.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/map/map_part.h"
#include "run/map/map_scenery.h"

namespace {

constexpr const char* kTable = "tables/DBMapDesign";
constexpr const char* kLootBox = "Prefabs/Gameplay/DropItem/Box";
constexpr int kOutsideOrder = -1100;
constexpr int kGroundOrder = -1000;
constexpr int kBorderOrder = -950;
constexpr float kWallThickness = 1;
constexpr float kFencePostSpacing = 0.9f;
// How far the ground beyond the walls reaches: past the widest view the camera may take.
constexpr float kOutsideReach = 24;
// The heads-up display covers the top of the screen: the camera may rise this far past the field's top edge, so that
// a hero against the top wall still shows below it.
constexpr float kHudReach = 4;

std::string DesignPath(const DBMapDesign& row) {
    return fmt::format("LevelDesign/MapDesign/{}", row.name_code);
}

// The walled area of one tile.
Vec2 TileArea(const DBMapDesign& row) {
    switch (row.expand) {
        case MapExpandType::Square:
            return row.field;
        case MapExpandType::OnlyVertical:
            return {row.field.x, row.tile};
        case MapExpandType::Infinity:
            break;
    }
    return {row.tile, row.tile};
}

void Tiled(Node& parent, const char* name, const std::string& picture, Vec2 at, Vec2 size, int order) {
    if (picture.empty()) return;
    parent.AddChild(name, at).Add<SpriteRenderer>(picture, order).SetTiled(size);
}

void BuildTile(MapPart& part, const DBMapDesign& row) {
    Node& root = part.GetNode();
    const Vec2 area = TileArea(row);
    root.SetLayer(Layers::MapTile);
    root.Add<BoxCollider>(area, Collider::Trigger);
    part.m_LimitX = row.expand != MapExpandType::Infinity;
    part.m_LimitY = row.expand == MapExpandType::Square;

    if (row.expand == MapExpandType::Square) {
        Tiled(root, "Outside", row.outside, {0, 0}, area + Vec2{2, 2} * kOutsideReach, kOutsideOrder);
    } else if (row.expand == MapExpandType::OnlyVertical) {
        const float side = area.x / 2 + kOutsideReach / 2;
        Tiled(root, "OutsideLeft", row.outside, {-side, 0}, {kOutsideReach, area.y}, kOutsideOrder);
        Tiled(root, "OutsideRight", row.outside, {side, 0}, {kOutsideReach, area.y}, kOutsideOrder);
    }
    Tiled(root, "Ground", row.ground, {0, 0}, area, kGroundOrder);
    if (row.expand != MapExpandType::Infinity && !row.border.empty()) {
        const float width = Sprite::Load(row.border).Bounds().Size().x;
        const float edge = area.x / 2;
        Tiled(root, "BorderLeft", row.border, {-edge, 0}, {width, area.y}, kBorderOrder);
        Node& right = root.AddChild("BorderRight", {edge, 0});
        SpriteRenderer& sprite = right.Add<SpriteRenderer>(row.border, kBorderOrder);
        sprite.SetTiled({width, area.y});
        sprite.SetFlipX(true);
    }

    MapScenery& scenery = root.AddChild("Scenery").Add<MapScenery>();
    scenery.m_Pictures = row.scenery;
    scenery.m_Count = row.scenery_per_tile;
    scenery.m_Area = area;
    for (const std::string& code : row.palette) scenery.m_Palette.push_back(GameUtils::GetColorFromHex(code));

    for (const Vec2 share : row.places)
        part.m_MapBoxLocations.push_back({.m_BoxLocation = {share.x * area.x, share.y * area.y}});
    for (const Vec2 share : row.trap_places)
        part.m_MapBoxLocations.push_back({.m_BoxLocation = {share.x * area.x, share.y * area.y}, .m_OnlyTrap = true});
}

Ref<BoxCollider> Wall(Node& root, const char* name, Vec2 at, Vec2 size) {
    Node& wall = root.AddChild(name, at);
    wall.SetLayer(Layers::Ground);
    return wall.Add<BoxCollider>(size, Collider::Solid);
}

// The camera's walls stand on the field's edge, the movement walls just outside it.
void BuildSideWalls(MapControllerGenerate& map, Vec2 field, float height) {
    Node& root = map.GetNode();
    const float x = field.x / 2;
    map.m_WallLeft = Wall(root, "WallLeft", {-x - kWallThickness / 2, 0}, {kWallThickness, height});
    map.m_WallRight = Wall(root, "WallRight", {x + kWallThickness / 2, 0}, {kWallThickness, height});
    map.m_CamWallLeft = root.AddChild("CamWallLeft", {-x, 0});
    map.m_CamWallRight = root.AddChild("CamWallRight", {x, 0});
    map.m_LimitX = true;
}

void BuildEndWalls(MapControllerGenerate& map, Vec2 field) {
    Node& root = map.GetNode();
    const float y = field.y / 2;
    const Vec2 size{field.x + 2 * kWallThickness, kWallThickness};
    map.m_WallTop = Wall(root, "WallTop", {0, y + kWallThickness / 2}, size);
    map.m_WallBottom = Wall(root, "WallBottom", {0, -y - kWallThickness / 2}, size);
    map.m_CamWallTop = root.AddChild("CamWallTop", {0, y + kHudReach});
    map.m_CamWallBottom = root.AddChild("CamWallBottom", {0, -y});
    map.m_LimitY = true;
}

void BuildInfinity(MapControllerGenerate&, const DBMapDesign&) {}

void BuildSquare(MapControllerGenerate& map, const DBMapDesign& row) {
    BuildSideWalls(map, row.field, row.field.y + 2 * kWallThickness);
    BuildEndWalls(map, row.field);
}

void BuildOnlyVertical(MapControllerGenerate& map, const DBMapDesign& row) {
    // As tall as the first row; every further row lengthens them.
    BuildSideWalls(map, row.field, row.tile);
}

void BuildDesign(MapControllerGenerate& map, const DBMapDesign& row, const Prefab<MapPart>& tile) {
    map.m_MapPartType = ParseEnum<MapPartType>(row.name_code).value_or(MapPartType::None);
    map.m_MapExpandType = row.expand;
    map.m_ExpandDistance = row.tile;
    map.m_MapPartPrefab = tile;
    map.m_PrefabLootBox = Prefab<>::Find(kLootBox);
    Node& parts = map.GetNode().AddChild("Parts");
    map.m_PartContainer = parts;
    map.m_InitialMapPart = tile.Instantiate({.parent = &parts});
    switch (row.expand) {
        case MapExpandType::Infinity:
            BuildInfinity(map, row);
            break;
        case MapExpandType::Square:
            BuildSquare(map, row);
            break;
        case MapExpandType::OnlyVertical:
            BuildOnlyVertical(map, row);
            break;
    }
    // The boss arena, raised round the hero when a boss comes; a walled square is its own arena.
    if (row.expand != MapExpandType::Square) {
        BossFence& fence = map.GetNode().AddChild("BossFence").Add<BossFence>();
        fence.m_IsCircularFence = row.fence_radius > 0;
        fence.m_CircularRadius = row.fence_radius;
        fence.m_HalfWidth = row.fence_half.x;
        fence.m_HalfHeight = row.fence_half.y;
        // Posts close enough that the hero cannot slip between them; a rectangle is only the rows across the
        // map's walls.
        fence.m_CircularNum =
            static_cast<int>(std::ceil(2 * kPi * static_cast<float>(row.fence_radius) / kFencePostSpacing));
        fence.m_HorizontalNum = static_cast<int>(std::ceil(2 * row.fence_half.x / kFencePostSpacing)) + 1;
        fence.m_VerticalNum = 2;
        fence.m_FenceContainer = map.GetNode().AddChild("BossFencePosts");
        map.m_BossFence = fence;
    }
}

void RegisterMapDesigns() {
    for (const DBMapDesign& row : ReadPackagedRows<DBMapDesign>(kTable)) {
        if (!ParseEnum<MapPartType>(row.name_code)) {
            Log::Error("Map design {} is no MapPartType", row.name_code);
            continue;
        }
        const std::string path = DesignPath(row);
        const std::string tilePath = path + "/Tile";
        Templates::Register(tilePath, [row](Node& root) { BuildTile(root.Add<MapPart>(), row); });
        Templates::Register(path, [row, tilePath](Node& root) {
            BuildDesign(root.Add<MapControllerGenerate>(), row, Prefab<MapPart>::Load(tilePath));
        });
    }
}

GV_TEMPLATES(RegisterMapDesigns);

}  // namespace
