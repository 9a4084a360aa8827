/*
 * Assembles the hero in code and registers it as a template under the name from the settings.
 * RegisterHeroTemplates gathers the sizes and makes the shared mesh and materials; its callback
 * runs buildHero, which adds components, anchors and sensors to the root and connects them by
 * pointer. What hangs under Forward turns with the hero, and what hangs directly on the root
 * doesn't, so the choice of parent matters for each new part. No Initialize is called here, so
 * components that have one still need that call.
 */
#include "game/hero/hero_templates.h"

#include "game/detector/treasure_pulse.h"
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_artifact_pick_up_controller.h"
#include "game/hero/hero_detector_controller.h"
#include "game/hero/hero_digging_controller.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_gem_backpack.h"
#include "game/hero/hero_ground_meter.h"
#include "game/hero/hero_ground_particles_controller.h"
#include "game/hero/hero_input_controller.h"
#include "game/hero/hero_inventory_controller.h"
#include "game/hero/hero_speed_controller.h"
#include "game/hero/hero_zone_triggers.h"
#include "game/world/layers.h"
#include "platform/camera/camera.h"
#include "platform/effects/projector.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <algorithm>

namespace Ostrivale::Game {
namespace {

using platform::LayerBit;
using platform::SceneObject;
using platform::Vector3;
using Inventory::InventoryPosTag;

// Where things sit on the hero, in the model's frame (feet at the origin, facing +z).
constexpr float kChest = 0.6f;
// Starting above the spot lets a ray come down onto ground that lies at foot level or a little
// higher.
constexpr float kRayStart = 0.6f;   // the meter's rays start this high over the dig spot
const Vector3 kRightHand{0.28f, 0.55f, 0.22f};
const Vector3 kLeftHand{-0.28f, 0.55f, 0.22f};

SceneObject& child(SceneObject& parent, const char* name, Vector3 localPosition = Vector3(0.0f)) {
    SceneObject& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(localPosition);
    return o;
}

// Each sensor watches a single layer. The triggers flag is true for zones, gem boxes, coins and
// decor, and false for ground.
template <typename TSensor>
TSensor& sensorOn(SceneObject& object, SceneObject& hero, int layer, bool triggers) {
    auto& sensor = object.AddComponent<TSensor>();
    sensor.SetDetectLayers(LayerBit(layer));
    sensor.SetDetectsTriggers(triggers);
    sensor.SetIgnoredRoot(&hero);
    return sensor;
}

platform::RangeSensor& rangeSensor(SceneObject& hero, const char* name, Vector3 at, float range, int layer, bool triggers) {
    auto& sensor = sensorOn<platform::RangeSensor>(child(hero, name, at), hero, layer, triggers);
    sensor.SetRange(range);
    return sensor;
}

// Held by value in the registered callback, so building a hero later doesn't need the settings
// objects to be alive.
struct Tunables {
    HeroSettings hero;
    float groundDeep = 1.0f;
    float largestDigRadius = 0.7f;
};

void buildHero(SceneObject& root, const Tunables& k, const std::shared_ptr<platform::Mesh>& body,
               const platform::MaterialPtr& material, const platform::MaterialPtr& reachMaterial) {
    root.SetLayer(Layers::Hero);
    auto& facade = root.AddComponent<HeroFacade>();

    // The camera rides on the root, which never turns; the model turns under the forward root.
    SceneObject& cameraObject = child(root, "Camera", {0.0f, k.hero.CameraHeight, -k.hero.CameraDistance});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.SetMain(true);   // the game's one camera: what camera-facing props and hit tests use
    const Vector3 lookAt{0.0f, kChest, 0.0f};
    // Looks along the line from the camera to the chest: at height 8 and distance 6 the camera is
    // at (0, 8, -6) and the direction is (0, -7.4, 6).
    cameraObject.GetTransform().SetLocalRotation(platform::math::LookRotation(lookAt - cameraObject.GetTransform().LocalPosition()));
    SceneObject& forward = child(root, "Forward");
    facade.SetTemplateParts(&camera, &forward);

    SceneObject& model = child(forward, "Model");
    model.AddComponent<platform::MeshFilter>(body);
    auto& renderer = model.AddComponent<platform::MeshRenderer>(material);
    model.AddComponent<platform::Animator>();
    auto& hands = model.AddComponent<HeroFixHandPos>();
    // The two right-hand anchors start at the same point but are separate objects, so one can move
    // without the other.
    hands.SetAnchors(&child(forward, "DetectorHandPos", kRightHand), &child(forward, "CarryRight", kRightHand),
                     &child(forward, "CarryLeft", kLeftHand));

    auto& controller = root.AddComponent<platform::CharacterController>();
    controller.SetCapsule(k.hero.CapsuleRadius, k.hero.CapsuleHeight);
    controller.SetTurnSpeed(k.hero.TurnSpeed);
    // The controller moves the root but turns only Forward, which keeps the camera from swinging
    // round with the hero.
    controller.SetTurnedTransform(&forward.GetTransform());
    // Leaves out the hero's own layer and the gems, so neither blocks the capsule.
    controller.SetCollisionMask(platform::AllLayers & ~LayerBit(Layers::Hero) & ~LayerBit(Layers::Gem));
    auto& input = root.AddComponent<HeroInputController>();
    // With the lock set, IsJumpKeyPressed returns false whatever JumpInputEnabled says.
    input.SetJumpSensors({}, true);
    controller.SetInput(&input);

    // Hands: one anchor per way of holding; the double shovel takes both hands.
    SceneObject& right = child(forward, "HandRight", kRightHand);
    SceneObject& left = child(forward, "HandLeft", kLeftHand);
    auto& inventory = root.AddComponent<HeroInventoryController>();
    // HeroInventoryController looks up the row by the item's tag and logs an error if there is
    // none, so a new tag needs a row here.
    inventory.SetContainers({{InventoryPosTag::Shovel_Simple, {&right}},
                             {InventoryPosTag::Shovel_Drill, {&right}},
                             {InventoryPosTag::Shovel_Double, {&right, &left}},
                             {InventoryPosTag::Detector_Simple, {&right}}});

    // The dig spot in front of the feet: the meter's rays, the target pick and the dirt.
    SceneObject& digSpot = child(forward, "DigSpot", {0.0f, 0.0f, HeroDiggingController::DigAhead * k.largestDigRadius});
    // MeterTop at foot level and MeterBottom groundDeep below it are the two marks between which
    // HeroGroundMeter measures.
    SceneObject& top = child(digSpot, "MeterTop");
    SceneObject& bottom = child(digSpot, "MeterBottom", {0.0f, -k.groundDeep, 0.0f});
    std::vector<platform::RaySensor*> rays;
    // Three rays side by side, 0.08 apart. The meter takes the highest hit, so the amount falls
    // only when the ground is lower under all of them.
    for (float dx : {-0.08f, 0.0f, 0.08f}) {
        SceneObject& rayObject = child(digSpot, dx == 0.0f ? "MeterRayCentre" : (dx < 0.0f ? "MeterRayLeft" : "MeterRayRight"),
                                       {dx, kRayStart, 0.0f});
        auto& ray = sensorOn<platform::RaySensor>(rayObject, root, Layers::Ground, false);
        ray.SetDirection({0.0f, -1.0f, 0.0f}, platform::Space::World);
        // Reaches 0.2 past the lower mark: with groundDeep 1 the length is 1.8, and from 0.6 up
        // the ray ends 1.2 below the spot.
        ray.SetLength(kRayStart + k.groundDeep + 0.2f);
        ray.SetUpdateMode(platform::SensorUpdateMode::Manual);
        rays.push_back(&ray);
    }
    auto& meter = root.AddComponent<HeroGroundMeter>();
    meter.SetTemplateParts(rays, &top, &bottom);
    auto& target = sensorOn<platform::RangeSensor>(child(digSpot, "TargetSensor"), root, Layers::Ground, false);
    target.SetRange(k.hero.TargetSensorRange);
    target.SetUpdateMode(platform::SensorUpdateMode::Manual);
    // Every cell the largest dig can reach, from the hero's own position.
    auto& digSensor = rangeSensor(root, "DigSensor", Vector3(0.0f), k.largestDigRadius * (1.0f + HeroDiggingController::DigAhead) + 0.05f,
                                  Layers::Ground, false);
    SceneObject& digPos = child(digSpot, "DigPos");
    auto& digging = root.AddComponent<HeroDiggingController>();
    digging.SetTemplateParts(&digSensor, &digPos, &target, &meter);
    auto& particles = root.AddComponent<HeroGroundParticlesController>();
    // One anchor per shovel tag, with DigPos as the fallback that RunNext uses for a tag not
    // listed here.
    particles.SetPositions({{GroundParticlesPosTag::Shovel_Simple, &child(digSpot, "DirtSimple", {0.0f, 0.1f, 0.0f})},
                            {GroundParticlesPosTag::Shovel_Drill, &child(digSpot, "DirtDrill", {0.0f, 0.05f, 0.05f})},
                            {GroundParticlesPosTag::Shovel_Double, &child(digSpot, "DirtDouble", {0.0f, 0.1f, 0.05f})}},
                           &digPos);

    root.AddComponent<HeroTreasureTrigger>().SetSensor(
        &rangeSensor(root, "TreasureSensor", {0.0f, 0.3f, 0.0f}, k.hero.ZoneSensorRange, Layers::TreasureZone, true));
    root.AddComponent<HeroSpeedController>();
    // The detector's rings and its reach, thrown down onto the ground around the feet from
    // the root, which never turns.
    auto& pulsator = child(root, "TreasurePulsator").AddComponent<Inventory::TreasurePulsator>();
    SceneObject& reach = child(root, "DetectorRadius", {0.0f, 2.0f, 0.0f});
    // The quarter turn about x points the projector straight down.
    reach.GetTransform().SetLocalRotation(platform::math::FromEuler({90.0f, 0.0f, 0.0f}));
    auto& reachProjector = reach.AddComponent<platform::Projector>();
    reachProjector.SetOrthographic(true);
    // From 2 above the feet, these planes cover ground from 1.9 above to 2 below foot level.
    reachProjector.SetClipPlanes(0.1f, 4.0f);
    reachProjector.SetMaterial(reachMaterial);
    root.AddComponent<HeroDetectorController>().SetTemplateParts(&pulsator, &reachProjector);
    auto& bridge = root.AddComponent<HeroBridgeZoneTrigger>();
    bridge.SetSensor(&rangeSensor(root, "UnlockSensor", {0.0f, 0.3f, 0.0f}, k.hero.ZoneSensorRange, Layers::UnlockZone, true));
    // The bridge trigger sends this transform along with its unlock zone signal.
    bridge.SetCoinStartPos(&child(root, "CoinStartPos", {0.0f, 1.0f, 0.0f}));
    auto& gemBoxSensor = rangeSensor(root, "GemBoxSensor", Vector3(0.0f), k.hero.GemBoxSensorRange, Layers::GemBox, true);
    // HeroGemBoxTrigger pulses this sensor in its own timed scan, so it mustn't update by itself.
    gemBoxSensor.SetUpdateMode(platform::SensorUpdateMode::Manual);
    root.AddComponent<HeroGemBoxTrigger>().SetSensor(&gemBoxSensor);
    root.AddComponent<HeroStallZoneTrigger>().SetSensor(
        &rangeSensor(root, "StallSensor", {0.0f, 0.3f, 0.0f}, k.hero.ZoneSensorRange, Layers::StallZone, true));
    // From the hero's chest toward the camera: what it meets stands between them.
    SceneObject& decorObject = child(root, "DecorRay", {0.0f, kChest, 0.0f});
    auto& decorRay = sensorOn<platform::RaySensor>(decorObject, root, Layers::Decor, true);
    // Both objects are children of the root, so their local positions can be subtracted directly.
    // With the camera at (0, 8, -6) this gives (0, 7.4, -6), a ray about 9.5 long that ends at the
    // camera.
    const Vector3 toCamera = cameraObject.GetTransform().LocalPosition() - decorObject.GetTransform().LocalPosition();
    decorRay.SetDirection(glm::normalize(toCamera), platform::Space::Self);
    decorRay.SetLength(glm::length(toCamera));
    root.AddComponent<HeroDecorOverlapTrigger>().SetSensor(&decorRay);
    root.AddComponent<HeroCoinTrigger>().SetSensor(
        &rangeSensor(root, "CoinSensor", {0.0f, 0.4f, 0.0f}, k.hero.CoinSensorRange, Layers::Coin, true));
    // A clone, because the material is shared by all heroes built from this template and
    // brightening it would change them too.
    auto shine = material->Clone("HeroShine");
    shine->SetColor("_Color", platform::Color{1.6f, 1.5f, 1.2f, 1.0f});
    // Gets the model's own renderer, and the unchanged material as the state to fade back to.
    root.AddComponent<HeroShiningController>().SetTemplateParts(&renderer, shine, material);
    // Under Forward and behind the chest, so the backpack stays on the hero's back when the model
    // turns; the artifact anchor below sits in front in the same way.
    SceneObject& backpack = child(forward, "Backpack", {0.0f, kChest, -0.25f});
    root.AddComponent<HeroGemBackpack>().SetBackpackRoot(&backpack.GetTransform());
    root.AddComponent<HeroArtifactPickUpController>().SetArtifactCont(&child(forward, "ArtifactCont", {0.0f, kChest, 0.45f}));
    root.AddComponent<HeroAnimController>();
}

}  // namespace

void RegisterHeroTemplates(platform::Templates& templates, const HeroSettings& heroSettings,
                           const CommonSettings& commonSettings, const Inventory::ShovelDataCollection& shovels) {
    // Starts from the super shovel's radius, and the loop then takes in every index up to and
    // including LastIndex. Radii of 0.5 and 0.7 with a super shovel of 0.9 give 0.9, so the dig
    // spot and DigSensor fit the widest shovel.
    Tunables k{heroSettings, commonSettings.GroundDeep, shovels.GetSuperShovelData().Config.RadiusMax()};
    for (int i = 0; i <= shovels.LastIndex(); ++i)
        k.largestDigRadius = std::max(k.largestDigRadius, shovels.GetData(i).Config.RadiusMax());
    // Made once and shared by each hero the template builds.
    auto body = std::make_shared<platform::Mesh>(platform::shapes::HeroMesh());
    auto material = platform::shapes::MakeStockMaterial("Model");
    // A thin pale ring at the edge of the detector's reach over a faint fill.
    auto reachMaterial = std::make_shared<platform::Material>("DetectorRadius", "Projector");
    reachMaterial->SetColor("_Color", {0.55f, 0.9f, 1.0f, 0.6f});
    reachMaterial->SetFloat("_RingWidth", 0.04f);
    reachMaterial->SetFloat("_FillAlpha", 0.08f);
    // Captures by value: the copied pointers keep the mesh and materials alive as long as the
    // registration.
    templates.Register(heroSettings.HeroTemplate.Name, [k, body, material, reachMaterial](SceneObject& root) {
        buildHero(root, k, body, material, reachMaterial);
    });
}

}  // namespace Ostrivale::Game
