// Every deformer's output, and a whole stack's through the manager, fingerprinted to the
// bit: faster loops must give exactly the positions the plain per-vertex formulas gave.
#include "deform_fixture.h"

#include "game/deform/deformers.h"

#include <cstdint>
#include <cstring>
#include <functional>

namespace Ostrivale::Game::Deform::test {
namespace {

// Folds the raw bytes of the positions into 64 bits in the xor-then-multiply order of FNV-1a. Each
// step depends on the one before, so swapping two different vertices changes the result, as does a
// last-bit difference in one float. Even 0.0 and -0.0 hash differently, though they compare equal.
// An empty vector gives the start value.
std::uint64_t fingerprint(const std::vector<Vector3>& vs) {
    std::uint64_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(vs.data());
    for (std::size_t i = 0; i < vs.size() * sizeof(Vector3); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

// A curved sheet round the origin with every channel, the last few vertices without
// normals, tangents or colours so that the short-array paths are taken too.
MeshData sheet() {
    MeshData data;
    // Twenty columns by twenty rows: x runs from -1.0 to 0.9 by i % 20, and z from -0.9 to 1.0 by
    // the integer division i / 20. Vertex 0 is at x = -1, z = -0.9. Changing the count or the
    // spacing changes the input of every test that hashes this sheet.
    for (int i = 0; i < 400; ++i) {
        const float x = float(i % 20) / 10.0f - 1.0f, z = float(i / 20) / 10.0f - 0.9f;
        data.vertices.emplace_back(x, 0.3f * std::sin(3.0f * x) * std::cos(2.0f * z), z);
        if (i >= 390) continue;
        data.normals.emplace_back(glm::normalize(Vector3{0.1f * x, 1.0f, -0.2f * z}));
        data.tangents.emplace_back(1.0f, 0.0f, 0.1f * z, 1.0f);
        data.colors.push_back({0.5f + 0.5f * x, 0.5f - 0.4f * z, float(i % 7) / 7.0f, float(i % 3) / 3.0f});
    }
    // The base is copied before the loop below moves the vertices, so base and current positions
    // differ. A deformer that mixed the two up would then show in the hash: vertex 0 has x = -1 in
    // the base and -1.1 + 0.05 = -1.05 in the current set.
    data.baseVertices = data.vertices;
    for (Vector3& v : data.vertices) v = v * 1.1f + Vector3{0.05f, -0.02f, 0.01f};   // as if deformed before
    return data;
}

// The position, the turn and the uneven scale are all far from the identity, so a deformer that
// reads one of them gives different bits if the term is dropped or applied in another order.
TransformData snapshot() {
    TransformData t;
    t.position = {1.0f, 2.0f, -3.0f};
    t.rotation = platform::math::FromEuler({10.0f, 20.0f, 30.0f});
    t.localScale = {1.0f, 2.0f, 0.5f};
    t.lossyScale = t.localScale;
    return t;
}

using Bits = ManagerFixture;

// Runs one deformer by hand, without stepping the engine, and combines two passes as first * 31 +
// second. The second pass gets the same input, so it differs from the first only through state the
// deformer keeps, such as a wave's phase. T has to be named by the caller, because it can't be
// deduced from a lambda passed as a std::function.
template <typename T>
std::uint64_t twoRounds(Bits& f, const std::function<void(T&)>& tune) {
    T& d = f.add<T>();
    // add() leaves the axis at the identity, where axis space equals local space. This turn
    // separates the two, so the conversions into and out of axis space count towards the hash.
    if constexpr (requires { d.axis; }) d.axis->GetTransform().SetLocalRotation(platform::math::FromEuler({15, -40, 70}));
    tune(d);
    const MeshData in = sheet();
    std::uint64_t h = 0;
    for (int round = 0; round < 2; ++round) {
        d.PreModify();
        h = h * 31 + fingerprint(d.Modify(in, snapshot(), VertexBounds(in)).vertices);
    }
    return h;
}

// The settings lambda arrives as __VA_ARGS__ because the preprocessor splits arguments at commas
// inside braces: {1.0f, 2.0f, 0.7f} alone would make three. Expected is pasted to ull to form a
// 64-bit literal. A mismatch prints the new hash in hex, the form the table below uses.
#define OV_BITS(Type, Expected, ...)                                                                 \
    TEST_F(Bits, Type) {                                                                              \
        const std::uint64_t h = twoRounds<Type>(*this, __VA_ARGS__);                                  \
        EXPECT_EQ(h, Expected##ull) << #Type ": 0x" << std::hex << h;                                 \
    }

// An empty lambda keeps the deformer's default settings, so changing a default changes the hash as
// surely as changing the formula does.
OV_BITS(PivotToCenterDeformer, 0xe5dc98b57981b140, [](PivotToCenterDeformer&) {})
OV_BITS(PivotToBoundsDeformer, 0x5be0c67b7aac16a0, [](PivotToBoundsDeformer& d) { d.x = 0.2f; d.y = 1.5f; d.z = -0.3f; })
OV_BITS(ScaleAlongAxisDeformer, 0x3d2d23becbda6cc0, [](ScaleAlongAxisDeformer& d) { d.scale = {1.0f, 2.0f, 0.7f}; })
OV_BITS(ScaleAlongNormalDeformer, 0x244209107fd82260, [](ScaleAlongNormalDeformer& d) { d.amount = 0.3f; })
OV_BITS(TransformDeformer, 0xd18699c84c747aa0, [](TransformDeformer& d) { d.position = {0.5f, 0, -1}; d.rotation = {0, 30, 10}; d.scale = {1, 2, 1}; })
OV_BITS(SpherifyDeformer, 0x16ecf4c8ff26be40, [](SpherifyDeformer& d) { d.strength = 0.6f; d.radius = 0.8f; d.offset = {0.1f, 0.2f, 0}; })
OV_BITS(ColorMaskDeformer, 0x25b43ee30f022c0, [](ColorMaskDeformer& d) { d.channel = ColorChannel::G; })
OV_BITS(SinDeformer, 0x5f90cee51b09ae60, [](SinDeformer& d) {
    d.sin.frequency = 3.0f;   // re-phases at the first solve
    d.offset = 0.4f;
    d.usePosition = d.useRotation = d.useScale = true;
    d.along = Axis::Z;
    d.by = Axis::X;
})
OV_BITS(NoiseDeformer, 0xd809d2979d59ef20, [](NoiseDeformer& d) { d.noiseType = Noise::NoiseType::Perlin; d.useRotation = true; })
OV_BITS(CurveDeformer, 0xc17a465bef5cfc40, [](CurveDeformer&) {})
OV_BITS(SkewDeformer, 0xb6565b4f284f7a0, [](SkewDeformer& d) { d.amount = 0.7f; })
OV_BITS(TwistDeformer, 0x16037b5aa6f752a0, [](TwistDeformer& d) { d.angle = 50.0f; d.offset = 5.0f; })
OV_BITS(BendDeformer, 0xd25e944508893e60, [](BendDeformer& d) { d.angle = 40.0f; })
OV_BITS(TaperDeformer, 0xd6f958fe8e26b960, [](TaperDeformer& d) { d.bottom = 2.0f; d.top = 0.5f; })
OV_BITS(CylindrifyDeformer, 0x1fe714d71c6ec5e0, [](CylindrifyDeformer& d) { d.strength = 0.5f; })
OV_BITS(SquashAndStretchDeformer, 0x4279ad9631c93a00, [](SquashAndStretchDeformer& d) { d.amount = 1.0f; d.curvature = 0.5f; })
OV_BITS(RippleDeformer, 0x8612fa0799374bc0, [](RippleDeformer&) {})
OV_BITS(WaveDeformer, 0xa9bf162317bb1f60, [](WaveDeformer& d) { d.steepness = 0.4f; })

// Without the snapshot's terms, for every pair of axes.
TEST_F(Bits, SinDeformerEveryPairOfAxes) {
    // The nine results are folded in loop order, so reordering either axis list changes the
    // expected value. Pairs where both axes are the same are included. Each turn adds a fresh
    // SinDeformer, so no phase carries over from one pair to the next.
    std::uint64_t h = 0;
    for (Axis along : {Axis::X, Axis::Y, Axis::Z})
        for (Axis by : {Axis::X, Axis::Y, Axis::Z})
            h = h * 31 + twoRounds<SinDeformer>(*this, [&](SinDeformer& d) {
                    d.sin.frequency = 4.0f;
                    d.offset = -0.3f;
                    d.along = along;
                    d.by = by;
                });
    EXPECT_EQ(h, 0x8180bb3cf591a940ull) << "0x" << std::hex << h;
}

TEST_F(Bits, ColorMaskEveryChannelBothWays) {
    auto& d = add<ColorMaskDeformer>();
    // One deformer serves all eight combinations of channel and invert. The last ten vertices have
    // no colour and so take the missing-colour path in each of them.
    const MeshData in = sheet();
    std::uint64_t h = 0;
    for (ColorChannel c : {ColorChannel::R, ColorChannel::G, ColorChannel::B, ColorChannel::A})
        for (bool invert : {false, true}) {
            d.channel = c;
            d.invert = invert;
            d.PreModify();
            h = h * 31 + fingerprint(d.Modify(in, snapshot(), VertexBounds(in)).vertices);
        }
    EXPECT_EQ(h, 0x612cd72cb3d9ade9ull) << "0x" << std::hex << h;
}

// A stack through the manager's own pass, so the bounds each deformer is handed (or not)
// are the pass's: the shown mesh after three instant frames.
TEST_F(Bits, AStackThroughTheManager) {
    std::vector<Vector3> grid;
    // x runs from 0.5 to 3.2, y from 0 to 0.6 and z from 0 to 2.9, so the grid lies off the
    // origin. The 300 points make exactly 100 triangles, with none left over.
    for (int i = 0; i < 300; ++i) grid.emplace_back(float(i % 10) * 0.3f + 0.5f, float(i % 7) * 0.1f, float(i / 10) * 0.1f);
    // The mesh has to be in place before the first step, since the manager takes it at Start.
    giveMesh(grid);
    manager->updateMode = UpdateMode::UpdateInstant;
    add<TransformDeformer>().rotation = {0, 20, 0};
    add<SpherifyDeformer>().strength = 0.3f;
    add<SinDeformer>().sin.frequency = 4.0f;
    add<PivotToCenterDeformer>();
    add<TwistDeformer>().angle = 30.0f;
    step(3);
    const std::uint64_t h = fingerprint(manager->GetCurrentMesh()->Vertices());
    EXPECT_EQ(h, 0xd9e0d8075c40dbefull) << "0x" << std::hex << h;
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
