/*
 * Turns a level's list of places into scene objects and later sets the timed ones going. Build
 * files each place under a named group node and leaves beams, grounds and chests waiting.
 * StartPlaces finds those groups again by the same names, so it has to run after Build and on the
 * same parent. From then on HiddenChestReveal compares the hero's position with each hidden chest
 * on every update. A prefab that cannot be loaded leaves out its own object while the rest of the
 * level is still built.
 */
#include "run/modes/story/mission_places.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/levels/level_place_model.h"
#include "data/save/user_data.h"
#include "enemies/hazards/platforms.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/traps/beam_trap.h"
#include "enemies/waves/scene_triggers.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/json_value.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_support.h"
#include "run/popups/tutorial/pos_trigger.h"
#include "run/popups/tutorial/tutorial_triggers.h"

namespace MissionPlaces {
namespace {

constexpr float kFrameThickness = 1;

// Finds the group or creates it, so places of one sort share a node and a group exists only if
// some place needed it. That is why later lookups test for null. The names are shared with
// StartPlaces and the end of Build and must be changed together.
Node& Group(Node& parent, const char* name) {
    if (const Ref<Node> group = parent.FindChild(name)) return *group;
    return parent.AddChild(name);
}

// A box, or the four sides of a frame round the start.
void AddShape(Node& zone, const LevelPlaceModel& place) {
    zone.SetLayer(Layers::HeroWall);
    // Without a positive m_Around the zone is one box of m_Size; with one, m_Size is not used.
    if (place.m_Around <= 0) {
        zone.Add<BoxCollider>(place.m_Size, Collider::Trigger);
        return;
    }
    // The extra thickness closes the corners. For r = 5 each side is 11 long and 1 thick, centred
    // 5 from the middle, so the top side spans -5.5 to 5.5 and meets the outer edges of the left
    // and right sides.
    const float r = place.m_Around, across = 2 * r + kFrameThickness;
    for (const auto& [offset, size] :
         {std::pair{Vec2{0, r}, Vec2{across, kFrameThickness}}, std::pair{Vec2{0, -r}, Vec2{across, kFrameThickness}},
          std::pair{Vec2{r, 0}, Vec2{kFrameThickness, across}}, std::pair{Vec2{-r, 0}, Vec2{kFrameThickness, across}}})
        zone.Add<BoxCollider>(size, Collider::Trigger, offset);
}

// The code must be the name of a TutCode other than None. Anything else is logged and skipped, and
// the remaining places are still built.
void AddLesson(Node& parent, const LevelPlaceModel& place) {
    const auto code = ParseEnum<InGameTutorialController::TutCode>(place.m_Code);
    if (!code || *code == InGameTutorialController::TutCode::None)
        return Log::Error("A level's lesson names no step: {}", place.m_Code);
    // A zone either starts or ends a lesson, so a lesson with both needs two places in the level.
    const TriggerPhase phase = place.m_End ? TriggerPhase::EndTut : TriggerPhase::StartTut;
    Node& zone = parent.AddChild(fmt::format("Tut_{}_{}", place.m_Code, EnumName(phase)), place.m_Pos);
    AddShape(zone, place);
    TutTrigger& trigger = zone.Add<TutTrigger>();
    trigger.m_TutCode = *code;
    trigger.m_TriggerPhase = phase;
    trigger.m_DelayTime = place.m_Delay;
    trigger.CAN_LOOP = !place.m_Once;
    trigger.m_IsLockControl = place.m_Lock;
    trigger.UpdateScale();
}

// Unlike a lesson's code, the tip's code is passed on as text without being checked here. Arm is
// called last, when the code, the time and the force flag are set.
void AddTip(Node& parent, const LevelPlaceModel& place) {
    Node& zone = parent.AddChild("TipTrigger_" + place.m_Code, place.m_Pos);
    AddShape(zone, place);
    TipTrigger& tip = zone.Add<TipTrigger>();
    tip.m_TipCode = place.m_Code;
    tip.m_TimeShow = place.m_Time;
    tip.FORCE_SHOW = place.m_Always;
    tip.Arm();
}

// The marker gets no number here; Build asks for numbering once the whole list is placed.
void AddMarker(Node& parent, const LevelPlaceModel& place) {
    Node& marker = parent.AddChild("PosTrigger", place.m_Pos);
    AddShape(marker, place);
    marker.Add<PosTrigger>();
}

void AddChest(Node& parent, const LevelPlaceModel& place) {
    const Prefab<ItemHiddenChest> chest = Prefab<ItemHiddenChest>::Load(kHiddenChest);
    if (!chest) return;
    ItemHiddenChest& item = chest.Instantiate({.parent = &parent});
    item.m_ItemData.m_Type = ItemSupportType::HiddenChest;
    item.m_ItemData.m_Pos = place.m_Pos;
    // The JSON is a snapshot of the item data, so it is taken after the type and position are
    // filled in; taken earlier, it would be made without them.
    item.m_ItemData.m_Data = item.m_ItemData.ToJSON().Dump();
    item.ApplyData();
    // Inactive and not finished is how HiddenChestReveal recognises a chest that is still to be
    // found.
    item.SetActive(false);
}

// Returns an empty Ref when the prefab cannot be loaded, so callers that go on to set fields must
// test the result first.
template <class T>
Ref<T> Place(Node& parent, std::string_view name, Vec2 at) {
    const Prefab<T> prefab = Prefab<T>::Load(fmt::format("LevelDesign/MapObjects/{}", name));
    if (!prefab) return {};
    return prefab.Instantiate({.position = at, .parent = &parent});
}

// Armed, and waiting for the mission to start its cycle.
void AddBeam(Node& parent, const LevelPlaceModel& place) {
    const Ref<BeamTrap> beam = Place<BeamTrap>(parent, "BeamTrap", place.m_Pos);
    if (!beam) return;
    beam->m_Height = place.m_Length;
    beam->m_TimeOn = place.m_Time;
    beam->m_TimeOff = place.m_TimeOff;
    beam->m_TimeDelayStart = place.m_Delay;
    // The length has to be set before the size is updated. ActiveTrap does not begin the on and
    // off cycle; StartPlaces does that by running IDoOn.
    beam->UpdateSize();
    beam->ActiveTrap();
}

// The hole is drawn and felt at the size the level gives.
void AddChasm(Node& parent, const LevelPlaceModel& place) {
    const Ref<ChasmController> chasm = Place<ChasmController>(parent, "Chasm", place.m_Pos);
    if (!chasm) return;
    chasm->m_PercentHP = place.m_Share;
    if (const Ref<BoxCollider> box = chasm->GetNode().Get<BoxCollider>()) box->m_Size = place.m_Size;
    if (const Ref<SpriteRenderer> look = chasm->GetNode().Get<SpriteRenderer>()) look->SetSize(place.m_Size);
}

// Built from a plain box instead of AddShape, so m_Around has no effect on a respawn zone and the
// HeroWall layer is not set.
void AddRespawn(Node& parent, const LevelPlaceModel& place) {
    Node& zone = parent.AddChild("RespawnPoint", place.m_Pos);
    zone.Add<BoxCollider>(place.m_Size, Collider::Trigger);
    zone.Add<RespawnPoint>();
}

void AddPlane(Node& parent, const LevelPlaceModel& place) {
    const Ref<ReflexPlane> plane = Place<ReflexPlane>(parent, "ReflexPlane", place.m_Pos);
    if (!plane) return;
    plane->GetNode().SetRotation(place.m_Turn);
    // Called after the rotation, so that the normal is worked out from the plane's final turn.
    plane->UpdateNormal();
}

void AddCrate(Node& parent, const LevelPlaceModel& place) {
    const Prefab<ItemBoxController> prefab = Prefab<ItemBoxController>::Load(ItemBoxController::kPath);
    if (!prefab) return;
    ItemBoxController& box = prefab.Instantiate({.parent = &parent});
    box.m_ItemData.m_Pos = place.m_Pos;
    // The level stores the item as a number, which must be a value of ItemInGame::ItemType. As
    // with the chest, the type and position are set before the JSON snapshot is taken.
    box.m_ItemData.m_ItemType = static_cast<ItemInGame::ItemType>(place.m_Item);
    box.m_ItemData.m_Data = box.m_ItemData.ToJSON().Dump();
    box.ApplyData();
}

// A target on a post: its post takes the shots, and the target flinches at each and vanishes when it gives way.
void AddSignal(Node& parent, const LevelPlaceModel& place) {
    const Ref<ShootableSignal> signal = Place<ShootableSignal>(parent, "ShootableSignal", place.m_Pos);
    if (!signal) return;
    // The collider sits on a child so that the shootable layer and tag apply to the post alone,
    // while the controller that answers the hits is on the signal's own node.
    Node& post = signal->GetNode().AddChild("Collider");
    post.SetLayer(Layers::ShootableObject);
    post.SetTag(GameTag::SHOOTABLE_OBJ);
    // Half of the 0.5 height equals the 0.25 offset, so the box stands with its bottom edge on the
    // signal's origin. It is solid, unlike the trigger zones above.
    post.Add<BoxCollider>(Vec2{0.3f, 0.5f}, Collider::Solid, Vec2{0, 0.25f});
    ShootableObjectController& target = signal->GetNode().Add<ShootableObjectController>();
    // The number passed with a hit is ignored: each hit gives the same flinch.
    target.OnHitted = Bind(signal.Get(), [signal](float) { signal->DoHitted(); });
    target.OnBreak = Bind(signal.Get(), &ShootableSignal::DoBoom);
}

}  // namespace

void Build(Node& parent, const RoomModel& level) {
    // Read once for the whole level. Lessons are dropped for a player who has finished the
    // tutorial; the other kinds are built for everybody.
    const bool learning = !UserData::GetIsFinishTut();
    for (const Shared<LevelPlaceModel>& place : level.m_ListPlaces) {
        switch (place->m_Kind) {
            case LevelPlaceKind::Lesson:
                if (learning) AddLesson(Group(parent, "Lessons"), *place);
                break;
            case LevelPlaceKind::Tip:
                AddTip(Group(parent, "Tips"), *place);
                break;
            case LevelPlaceKind::Marker:
                AddMarker(Group(parent, "Markers"), *place);
                break;
            case LevelPlaceKind::HiddenChest:
                // GetOrAdd keeps a single reveal component on the group however many chests there
                // are. It begins unarmed, so no chest can appear before StartPlaces.
                AddChest(Group(parent, "Chests").GetOrAdd<HiddenChestReveal>().GetNode(), *place);
                break;
            case LevelPlaceKind::Beam:
                AddBeam(Group(parent, "Hazards"), *place);
                break;
            case LevelPlaceKind::Chasm:
                AddChasm(Group(parent, "Hazards"), *place);
                break;
            case LevelPlaceKind::Respawn:
                AddRespawn(Group(parent, "Hazards"), *place);
                break;
            case LevelPlaceKind::Ground:
                if (const Ref<MovableGround> ground =
                        Place<MovableGround>(Group(parent, "Platforms"), "MovableGround", place->m_Pos)) {
                    // The times are only stored here; StartPlaces reads them back and passes them
                    // to StartMove.
                    ground->m_TimeStable = place->m_Time;
                    ground->m_TimeHide = place->m_TimeOff;
                }
                break;
            case LevelPlaceKind::Ice:
                Place<IcePlatform>(Group(parent, "Platforms"), "IcePlatform", place->m_Pos);
                break;
            case LevelPlaceKind::Block:
                Place<DestructBlock>(Group(parent, "Platforms"), "DestructBlock", place->m_Pos);
                break;
            case LevelPlaceKind::Plane:
                AddPlane(Group(parent, "Platforms"), *place);
                break;
            case LevelPlaceKind::ItemBox:
                AddCrate(Group(parent, "Shootables"), *place);
                break;
            case LevelPlaceKind::Signal:
                AddSignal(Group(parent, "Shootables"), *place);
                break;
        }
    }
    // Runs after the loop so that the numbering covers all the markers at once. A level without
    // markers has no such group.
    if (const Ref<Node> markers = parent.FindChild("Markers"))
        if (const Ref<PosTriggerManager> manager = markers->Get<PosTriggerManager>()) manager->Renumber();
}

// Arming the chests twice does no harm, but a second start would run another routine on each beam
// and move the grounds again. The PlacesStarted mark on each group prevents that. Rebuilding the
// places destroys the old groups along with their marks, so fresh objects can be started.
void StartPlaces(Node& parent) {
    if (const Ref<Node> chests = parent.FindChild("Chests"))
        if (const Ref<HiddenChestReveal> reveal = chests->Get<HiddenChestReveal>()) reveal->m_Armed = true;
    // Once a run: a resumed run builds its places afresh.
    if (const Ref<Node> hazards = parent.FindChild("Hazards"); hazards && !hazards->Get<PlacesStarted>()) {
        hazards->Add<PlacesStarted>();
        for (const Ref<BeamTrap>& beam : hazards->GetAllInChildren<BeamTrap>()) beam->StartRoutine(beam->IDoOn());
    }
    if (const Ref<Node> platforms = parent.FindChild("Platforms"); platforms && !platforms->Get<PlacesStarted>()) {
        platforms->Add<PlacesStarted>();
        for (const Ref<MovableGround>& ground : platforms->GetAllInChildren<MovableGround>())
            ground->StartMove(ground->m_TimeStable, ground->m_TimeHide, MoveType::AutoMove);
    }
}

void HiddenChestReveal::Update() {
    const Ref<HeroController>& hero = InGameManager::getInstance().m_Hero;
    if (!m_Armed || !hero || InGameManager::IS_PAUSE) return;
    // Hidden chests are inactive, so without Inactive::Include the search would find none of them.
    for (const Ref<ItemHiddenChest>& chest : GetNode().GetAllInChildren<ItemHiddenChest>(Inactive::Include)) {
        // An active chest has already appeared and a finished one must not come back, so neither
        // is tried again.
        if (chest->IsActive() || chest->IS_FINISH) continue;
        // The limit is inclusive: a hero exactly 3 away uncovers the chest.
        if (Distance(hero->Position(), chest->GetNode().Position()) <= kRevealDistance) chest->DoAppear();
    }
}

namespace {

// A small chest half buried in the ground, glinting so that it is noticed.
void BuildHiddenChest(ItemHiddenChest& chest) {
    Node& node = chest.GetNode();
    node.SetLayer(Layers::HeroWall);
    // With a radius of 0.45 around a centre 0.25 up, the trigger reaches from 0.2 below the node's
    // origin to 0.7 above it.
    node.Add<CircleCollider>(0.45f, Collider::Trigger, Vec2{0, 0.25f});
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.8f, 0.24f});
    node.AddChild("Picture", {0, 0.3f}).Add<SpriteRenderer>("Pickups/Chest", 30).SetSize({0.75f, 0.75f});
    node.AddChild("Glints", {0, 0.35f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                              .rate = 3,
                                              .loop = true,
                                              .lifetime = {0.5f, 0.9f},
                                              .area = {0.7f, 0.5f},
                                              .speed = {0.1f, 0.3f},
                                              .spread = 60,
                                              .size = {0.1f, 0.18f},
                                              .endScale = 0.2f,
                                              .color = Color::Hex(0xffe27a)},
                             31);
}

}  // namespace

// AddChest loads the chest by this same kHiddenChest path, so the two uses have to stay in step.
GV_TEMPLATE(kHiddenChest, BuildHiddenChest);

}  // namespace MissionPlaces
