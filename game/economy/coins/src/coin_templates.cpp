#include "game/coins/coin_templates.h"

#include "game/coins/coin.h"
#include "game/coins/coin_flow_item.h"
#include "game/coins/coin_ground_keeper.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <memory>

namespace Ostrivale::Game {
namespace {

// A lively coin: it hops a few times and settles within about two seconds. Its body is a
// ball that does not turn, so the coin stays flat, slides to a stop on friction and never
// slips between the ground's triangles the way a thin box can.
constexpr float CoinMass = 1.0f;
constexpr platform::PhysicsMaterial CoinPhysics{.friction = 0.8f, .bounciness = 0.4f};
constexpr float BodyRadius = 0.12f;
constexpr float PickUpRadius = 0.3f;
constexpr float PickUpRise = 1.0f;   // the ground's full dig depth

}  // namespace

void RegisterCoinTemplates(platform::Templates& templates) {
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::CoinMesh());
    auto material = platform::shapes::MakeStockMaterial("Model");
    auto shine = platform::shapes::MakeToonMaterial("CoinShine", {.color = {1.0f, 0.95f, 0.6f, 1.0f},
                                                                  .highlight = {1.0f, 1.0f, 1.0f, 1.0f},
                                                                  .shadow = {1.0f, 0.9f, 0.6f, 1.0f},
                                                                  .specularSmoothness = 1.0f});

    templates.Register("Coin", [=](platform::SceneObject& root) {
        root.SetLayer(Layers::CoinBody);
        auto& coin = root.AddComponent<Coin>();
        auto& body = root.AddComponent<platform::RigidBody>();
        body.SetMass(CoinMass);
        body.SetConstraints(platform::Freeze::Rotation);
        body.SetDrag(0.1f);
        auto& ball = root.AddComponent<platform::SphereCollider>();
        ball.SetRadius(BodyRadius);
        ball.SetMaterial(CoinPhysics);
        root.AddComponent<CoinGroundKeeper>().SetTemplateParts(BodyRadius, platform::LayerBit(Layers::Ground));

        // The model stands upright in its mesh; the coin lies flat.
        platform::SceneObject& model = root.CreateChild("Model");
        model.GetTransform().SetLocalRotation(platform::math::FromEuler({-90.0f, 0.0f, 0.0f}));
        model.GetTransform().SetLocalPosition({0.0f, 0.05f - BodyRadius, 0.0f});
        model.AddComponent<platform::MeshFilter>(mesh);
        auto& renderer = model.AddComponent<platform::MeshRenderer>(material);

        // What the hero's coin sensor sees; off for a moment after each launch. It reaches
        // up from the coin as far as the ground can be dug, so a coin at the bottom of a pit
        // too steep to walk down is still taken by a hero standing over it on the rim; round
        // the coin it reaches as far as a ball of the pick-up radius.
        platform::SceneObject& pickUp = root.CreateChild("PickUp");
        pickUp.SetLayer(Layers::Coin);
        pickUp.GetTransform().SetLocalPosition({0.0f, PickUpRise * 0.5f, 0.0f});
        auto& reach = pickUp.AddComponent<platform::CapsuleCollider>();
        reach.SetTrigger(true);
        reach.SetRadius(PickUpRadius);
        reach.SetHeight(PickUpRise + 2.0f * PickUpRadius);
        reach.SetDirection(platform::Axis::Y);

        coin.SetTemplateParts(&pickUp, &ball, shine, &renderer, &model.GetTransform());
    });

    // A coin of the stream into an unlock zone: only its look, no physics.
    templates.Register("CoinFlowItem", [=](platform::SceneObject& root) {
        root.AddComponent<CoinFlowItem>();
        platform::SceneObject& model = root.CreateChild("Model");
        model.GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
        model.AddComponent<platform::MeshFilter>(mesh);
        model.AddComponent<platform::MeshRenderer>(material);
    });
}

}  // namespace Ostrivale::Game
