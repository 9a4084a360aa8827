/*
 * Checks how two scene components treat data they may share. A MeshFilter hands out a shared mesh
 * until PrepareForFrequentChanges gives it a dynamic one of its own, copying only when the mesh is
 * not already its own. A MeshRenderer answers property queries from its own block first, then from
 * the shared material, then from the caller's fallback. In both cases a change made through one
 * component must not reach others using the same mesh or material.
 */
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Two filters start on one template; preparing the first must replace only its own mesh and leave
// the template and the second filter as they were.
TEST(MeshFilter, PreparedFilterChangesAloneOnADynamicCopy) {
    auto templateMesh = std::make_shared<Mesh>();
    templateMesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    SceneObject first("cell 1"), second("cell 2");
    MeshFilter& a = first.AddComponent<MeshFilter>(templateMesh);
    MeshFilter& b = second.AddComponent<MeshFilter>(templateMesh);

    Mesh* own = a.PrepareForFrequentChanges();
    ASSERT_NE(own, nullptr);
    // The returned pointer is the mesh the filter now holds, not a further copy.
    EXPECT_EQ(own, a.SharedMesh().get());
    EXPECT_TRUE(a.OwnsMesh());
    EXPECT_FALSE(b.OwnsMesh());
    EXPECT_NE(a.SharedMesh(), templateMesh);
    EXPECT_TRUE(a.SharedMesh()->IsDynamic());
    EXPECT_FALSE(templateMesh->IsDynamic());
    EXPECT_EQ(a.SharedMesh()->Vertices(), templateMesh->Vertices());

    // Cutting the copy to one vertex while the template keeps two shows that the vertex data is
    // separate too.
    a.SharedMesh()->SetVertices(std::vector<Vector3>{{0, -1, 0}});
    EXPECT_EQ(templateMesh->VertexCount(), 2);
    EXPECT_EQ(b.SharedMesh(), templateMesh);
}

TEST(MeshFilter, PreparingAgainKeepsTheOwnCopy) {
    SceneObject object("cell");
    MeshFilter& filter = object.AddComponent<MeshFilter>(std::make_shared<Mesh>());
    Mesh* first = filter.PrepareForFrequentChanges();
    EXPECT_EQ(filter.PrepareForFrequentChanges(), first);

    // Assigning a shared mesh ends the ownership gained above, so preparing again must make a new
    // copy instead of changing the assigned mesh.
    auto shared = std::make_shared<Mesh>();
    filter.SetSharedMesh(shared);
    EXPECT_FALSE(filter.OwnsMesh());
    EXPECT_NE(filter.PrepareForFrequentChanges(), shared.get());
}

// A mesh nothing else holds is the filter's own, prepared in place; one held elsewhere
// is shared and copied when prepared, so the other holder never sees the changes.
TEST(MeshFilter, TakenMeshIsPreparedInPlaceOnlyWhenNothingElseHoldsIt) {
    SceneObject object("cell");
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    auto alone = std::make_shared<Mesh>();
    alone->SetVertices(std::vector<Vector3>{{0, 0, 0}});
    // The address is saved before the move empties the pointer; it later shows that preparation
    // kept the same mesh.
    Mesh* const aloneAt = alone.get();
    filter.TakeMesh(std::move(alone));
    EXPECT_TRUE(filter.OwnsMesh());
    EXPECT_EQ(filter.PrepareForFrequentChanges(), aloneAt);
    EXPECT_TRUE(aloneAt->IsDynamic());

    // Passing the pointer without a move leaves this test as a second holder, which makes the mesh
    // shared.
    auto held = std::make_shared<Mesh>();
    filter.TakeMesh(held);
    EXPECT_FALSE(filter.OwnsMesh());
    Mesh* own = filter.PrepareForFrequentChanges();
    EXPECT_NE(own, held.get());
    EXPECT_FALSE(held->IsDynamic());

    // Taking null drops the previous mesh and its ownership, leaving nothing to prepare.
    filter.TakeMesh(nullptr);
    EXPECT_FALSE(filter.OwnsMesh());
    EXPECT_EQ(filter.PrepareForFrequentChanges(), nullptr);
}

TEST(MeshFilter, NothingToPrepareWithoutAMesh) {
    SceneObject object("empty");
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    EXPECT_EQ(filter.PrepareForFrequentChanges(), nullptr);
    EXPECT_FALSE(filter.OwnsMesh());
    EXPECT_EQ(filter.SharedMesh(), nullptr);
}

TEST(MeshRenderer, PropertyBlockOverridesTheSharedMaterial) {
    auto ground = std::make_shared<Material>("Ground01", "toon");
    ground->SetColor("_Color", Color{0.5f, 0.4f, 0.3f, 1});
    ground->SetFloat("_DissolveValue", 0.0f);
    SceneObject chest("chest");
    MeshRenderer& renderer = chest.AddComponent<MeshRenderer>(ground);
    EXPECT_EQ(renderer.MaterialName(), "Ground01");

    // The override lives in this renderer's block. _Color is not in the block and so still comes
    // from the material, while _Missing is in neither and returns the passed 2.0.
    renderer.PropertyBlock().SetFloat("_DissolveValue", 0.75f);
    EXPECT_EQ(renderer.GetFloat("_DissolveValue"), 0.75f);
    EXPECT_EQ(ground->GetFloat("_DissolveValue"), 0.0f);  // others keep the material's
    EXPECT_EQ(renderer.GetColor("_Color"), (Color{0.5f, 0.4f, 0.3f, 1}));
    EXPECT_EQ(renderer.GetFloat("_Missing", 2.0f), 2.0f);

    // Clearing the block uncovers the material's 0.0 again, which the override never changed.
    renderer.PropertyBlock().Clear();
    EXPECT_TRUE(renderer.PropertyBlock().Empty());
    EXPECT_EQ(renderer.GetFloat("_DissolveValue"), 0.0f);
}

// Without a material the name is empty and a lookup goes straight from the block to the fallback.
// A block value still answers, so overrides do not depend on a material being set.
TEST(MeshRenderer, WithoutMaterialTheBlockOrTheFallbackAnswers) {
    SceneObject object("bare");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.MaterialName(), "");
    EXPECT_EQ(renderer.GetColor("_Color", Color{0, 0, 0, 1}), (Color{0, 0, 0, 1}));
    EXPECT_TRUE(renderer.Visible());
    renderer.SetVisible(false);
    EXPECT_FALSE(renderer.Visible());
    renderer.PropertyBlock().SetColor("_Color", Color{1, 0, 0, 1});
    EXPECT_EQ(renderer.GetColor("_Color"), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace platform
