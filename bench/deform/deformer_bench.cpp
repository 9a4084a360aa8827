// Vertices per second of each deformer's Modify, beside a hand-written loop of the same
// arithmetic over a plain vector. Both restore the positions from the base each round; the
// deformer pays for the bounds exactly when the deform pass would compute them for it, and
// the hand loop takes its settings at run time, as the deformer must.
#include "bench_scene.h"

#include "game/deform/deformer_component_manager.h"
#include "game/deform/deformers.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>

namespace Ostrivale::Game::Deform::bench {
namespace {

// The settings go in before PreModify, and scene, set-up and vertex data are all built ahead of
// the loop, so the timed part holds only the reset, the bounds and Modify.
template <typename T>
void RunDeformer(benchmark::State& state, const std::function<void(T&)>& tune = {}) {
    BenchScene scene;
    T& deformer = scene.object->AddComponent<T>();
    // Resolved at compile time: a deformer type with no axis member skips this and gets no child
    // object.
    if constexpr (requires { deformer.axis; }) deformer.axis = &scene.object->CreateChild("Axis");
    if (tune) tune(deformer);
    deformer.PreModify();
    MeshData data = SheetWorkingSet(static_cast<int>(state.range(0)));
    const TransformData transform;
    for (auto _ : state) {
        // Without the reset each round would deform the last round's output, and the positions
        // would drift with the iteration count.
        data.ResetVertices();
        // A deformer that has no ReadsBounds counts as reading them, so it pays for VertexBounds
        // every round.
        bool readsBounds = true;
        if constexpr (requires { deformer.ReadsBounds(); }) readsBounds = deformer.ReadsBounds();
        data = deformer.Modify(std::move(data), transform, readsBounds ? VertexBounds(data) : Bounds{});
        benchmark::DoNotOptimize(data.vertices.data());
    }
    // Items are vertices: 10 iterations over 1000 vertices count as 10000, which makes the
    // reported rate vertices per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The hand loop gets the positions and the read-only channels as plain arrays.
void RunHandLoop(benchmark::State& state, const std::function<void(MeshData&)>& loop) {
    MeshData data = SheetWorkingSet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The sheet gives both vectors the same length, so the copy fits the existing storage and
        // allocates nothing.
        std::copy(data.baseVertices.begin(), data.baseVertices.end(), data.vertices.begin());
        loop(data);
        benchmark::DoNotOptimize(data.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The axis space of the hand loops, made at run time so the compiler cannot fold it away.
const glm::mat3 Identity = [] {
    glm::mat3 m{1.0f};
    benchmark::DoNotOptimize(&m);
    return m;
}();

// Hand loops call this once to enter axis space and once to leave it. The same matrix serves both
// ways only because Identity is its own inverse.
Vector3 Point(const glm::mat3& m, const Vector3& v) { return m * v; }

// A setting the compiler cannot fold into the loop.
template <typename T>
T AtRunTime(T value) {
    // Handing out the address makes the compiler assume the value may have changed, so it can't
    // treat it as a constant afterwards.
    benchmark::DoNotOptimize(&value);
    return value;
}

// Lowest and highest z, found in a full pass before any vertex moves. The 1000-vertex sheet has 32
// vertices to a row, so its rows run from z = 0 to 31/32. Callers divide by hi - lo, so the sheet
// needs more than one row.
std::pair<float, float> ZRange(const std::vector<Vector3>& vs) {
    float lo = std::numeric_limits<float>::max(), hi = -lo;
    for (const Vector3& v : vs) {
        const float z = Point(Identity, v).z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    return {lo, hi};
}

// Turns about the z axis, so p.z is unchanged. The angle differs from vertex to vertex, so the
// quaternion is built on each call.
Vector3 TurnZ(const Vector3& p, float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3{0, 0, 1}) * p; }

// Adds a pair of benchmarks per size, such as Twist and Twist_HandLoop at 1000 vertices. The
// lambdas copy tune and loop because they run long after this call has returned. The result only
// gives the macro's constants something to be initialised with, which makes registration happen
// before main.
template <typename T>
bool Register(const char* name, std::function<void(T&)> tune, std::function<void(MeshData&)> loop) {
    for (int count : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark(name, [tune](benchmark::State& s) { RunDeformer<T>(s, tune); })->Arg(count);
        benchmark::RegisterBenchmark((std::string(name) + "_HandLoop").c_str(),
                                     [loop](benchmark::State& s) { RunHandLoop(s, loop); })
            ->Arg(count);
    }
    return true;
}

// Commas inside the lambdas are fine: the rest of the line is one function call.
#define OV_DEFORMER_BENCH(Name, Type, ...) const bool registered##Name = Register<Type>(#Name, __VA_ARGS__)

// The empty braces make an empty tune, which RunDeformer skips, leaving the deformer at its
// defaults.
OV_DEFORMER_BENCH(PivotToCenter, PivotToCenterDeformer, {}, [](MeshData& d) {
    const Bounds b = VertexBounds(d);
    for (Vector3& v : d.vertices) v -= b.center;
});

OV_DEFORMER_BENCH(PivotToBounds, PivotToBoundsDeformer, {}, [](MeshData& d) {
    // Hidden from the compiler, since subtracting a known zero could be dropped altogether.
    const Vector3 offset = AtRunTime(Vector3{0.0f});   // no manager: the bounds of an empty mesh
    for (Vector3& v : d.vertices) v -= offset;
});

OV_DEFORMER_BENCH(ScaleAlongAxis, ScaleAlongAxisDeformer, [](ScaleAlongAxisDeformer& x) { x.scale = {1, 2, 1}; },
                  [](MeshData& d) {
                      for (Vector3& v : d.vertices) v = Point(Identity, Point(Identity, v) * Vector3{1, 2, 1});
                  });

OV_DEFORMER_BENCH(ScaleAlongNormal, ScaleAlongNormalDeformer, [](ScaleAlongNormalDeformer& x) { x.amount = 0.1f; },
                  [](MeshData& d) {
                      // Every sheet normal is (0, 1, 0), so this raises each y by 0.1.
                      for (std::size_t i = 0; i < d.vertices.size(); ++i) d.vertices[i] += d.normals[i] * 0.1f;
                  });

OV_DEFORMER_BENCH(Transform, TransformDeformer, [](TransformDeformer& x) { x.rotation = {0, 30, 0}; }, [](MeshData& d) {
    const Matrix4 m = glm::mat4_cast(platform::math::FromEuler({0, 30, 0}));
    for (Vector3& v : d.vertices) v = Vector3(m * Vector4(v, 1.0f));
});

OV_DEFORMER_BENCH(Spherify, SpherifyDeformer, [](SpherifyDeformer& x) { x.strength = 0.5f; }, [](MeshData& d) {
    const Bounds b = VertexBounds(d);
    // Half the diagonal of the bounds: a 3 x 4 x 0 box gives a radius of 2.5.
    const float h = 0.5f * glm::length(b.Size());
    for (Vector3& v : d.vertices) {
        const Vector3 dir = v - b.center;
        const float len = glm::length(dir);
        // A vertex exactly at the centre has no direction; the zero vector keeps it there instead
        // of dividing by zero. With h = 2.5, one at distance 1.5 ends at 2.0 after the
        // half-and-half blend.
        const Vector3 target = b.center + (len > 0.0f ? dir / len : Vector3{0.0f}) * h;
        v = v * 0.5f + target * 0.5f;
    }
});

OV_DEFORMER_BENCH(ColorMask, ColorMaskDeformer, {}, [](MeshData& d) {
    for (std::size_t i = 0; i < d.vertices.size(); ++i) {
        const float c = d.colors[i].r;
        // Red is the weight of the current position: 0.25 keeps a quarter of it and takes three
        // quarters from the base.
        d.vertices[i] = d.baseVertices[i] * (1.0f - c) + d.vertices[i] * c;
    }
});

OV_DEFORMER_BENCH(Sin, SinDeformer, {}, [](MeshData& d) {
    // The deformer's sum: amplitude * sin(phase + frequency * (v + axis offset).y + offset * pi).
    const float amplitude = AtRunTime(0.25f), phase = AtRunTime(0.0f), frequency = AtRunTime(5.0f);
    const float offsetTerm = AtRunTime(0.0f);
    const Vector3 axisOffset = AtRunTime(Vector3{0.0f});
    // With these values a vertex at y = 0.1 moves by 0.25 * sin(0.5), about 0.12, along x.
    for (Vector3& v : d.vertices) v.x += amplitude * std::sin(phase + frequency * (v + axisOffset).y + offsetTerm);
});

OV_DEFORMER_BENCH(Noise, NoiseDeformer, [](NoiseDeformer& x) { x.noiseType = Noise::NoiseType::Perlin; },
                  [](MeshData& d) {
                      Noise::GradientNoise noise;
                      noise.SetNoiseType(Noise::NoiseType::Perlin);
                      noise.SetFrequency(1.0f);
                      noise.SetInterp(Noise::Interp::Linear);
                      // One is added so that zero noise leaves the vertex where it is.
                      for (Vector3& v : d.vertices) v *= Vector3{1.0f} + noise.GetNoise(v.x, v.y, v.z);
                  });

OV_DEFORMER_BENCH(Curve, CurveDeformer, {}, [](MeshData& d) {
    const platform::AnimationCurve curve{{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}};
    const auto [lo, hi] = ZRange(d.vertices);
    for (Vector3& v : d.vertices) {
        Vector3 p = Point(Identity, v);
        // The division maps z to 0..1, the span of the curve's keys; a vertex halfway up looks up
        // 0.5.
        p.y += curve.Evaluate((p.z - lo) / (hi - lo));
        v = Point(Identity, p);
    }
});

OV_DEFORMER_BENCH(Skew, SkewDeformer, {}, [](MeshData& d) {
    for (Vector3& v : d.vertices) {
        Vector3 p = Point(Identity, v);
        p.z += p.y;
        v = Point(Identity, p);
    }
});

OV_DEFORMER_BENCH(Twist, TwistDeformer, [](TwistDeformer& x) { x.angle = 45.0f; }, [](MeshData& d) {
    const auto [lo, hi] = ZRange(d.vertices);
    for (Vector3& v : d.vertices) {
        const Vector3 p = Point(Identity, v);
        // The angle grows from 0 at lo to 45 degrees at hi, so a vertex halfway turns by 22.5.
        v = Point(Identity, TurnZ(p, 45.0f * (p.z - lo) / (hi - lo)));
    }
});

OV_DEFORMER_BENCH(Bend, BendDeformer, [](BendDeformer& x) { x.angle = 45.0f; }, [](MeshData& d) {
    const auto [lo, hi] = ZRange(d.vertices);
    for (Vector3& v : d.vertices) {
        const Vector3 p = Point(Identity, v);
        // The squared distance from the origin drives the angle here, not z, so the ratio can pass
        // 1: with lo = 0 and hi = 1, a squared distance of 1.5 turns by 67.5 degrees.
        v = Point(Identity, TurnZ(p, 45.0f * (glm::dot(p, p) - lo) / (hi - lo)));
    }
});

OV_DEFORMER_BENCH(Taper, TaperDeformer, [](TaperDeformer& x) { x.bottom = 2.0f; }, [](MeshData& d) {
    const platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    const auto [lo, hi] = ZRange(d.vertices);
    for (Vector3& v : d.vertices) {
        Vector3 p = Point(Identity, v);
        const float t = (p.z - lo) / (hi - lo);
        // The second factor runs from 1 at lo to 2 at hi. At t = 0.5 it is 1.5, and a curve value
        // of 0.5 makes k 0.75.
        const float k = curve.Evaluate(t) * (t * 2.0f + (1.0f - t));
        p.x *= k;
        p.y *= k;
        v = Point(Identity, p);
    }
});

OV_DEFORMER_BENCH(Cylindrify, CylindrifyDeformer, [](CylindrifyDeformer& x) { x.strength = 0.5f; }, [](MeshData& d) {
    float r = 0.0f;
    // The radius is that of the vertex farthest from the z axis, so it has to be known before the
    // first one moves.
    for (const Vector3& v : d.vertices) r = std::max(r, glm::length(Vector2(Point(Identity, v))));
    for (Vector3& v : d.vertices) {
        const Vector3 p = Point(Identity, v);
        const Vector2 xy{p.x, p.y};
        const float len = glm::length(xy);
        const Vector2 across = (len > 0.0f ? xy / len : Vector2{0.0f}) * r;
        // Both halves carry p.z, so height is kept. With r = 1, a vertex 0.4 from the axis ends at
        // 0.7.
        v = Point(Identity, p * 0.5f + Vector3{across, p.z} * 0.5f);
    }
});

OV_DEFORMER_BENCH(SquashAndStretch, SquashAndStretchDeformer, [](SquashAndStretchDeformer& x) { x.amount = 1.0f; },
                  [](MeshData& d) {
                      const auto [lo, hi] = ZRange(d.vertices);
                      for (Vector3& v : d.vertices) {
                          const Vector3 p = Point(Identity, v);
                          const float t = (p.z - lo) / (hi - lo);
                          // t * (t - 1) is 0 at both ends and -0.25 in the middle, so k is 0.5 at
                          // the ends and narrows to 0.125 halfway.
                          const float k = 0.5f * (1.0f + t * (t - 1.0f) * 6.0f * 0.5f);
                          v = Point(Identity, {p.x * k, p.y * k, p.z * 2.0f});
                      }
                  });

OV_DEFORMER_BENCH(Ripple, RippleDeformer, {}, [](MeshData& d) {
    const platform::AnimationCurve falloff = platform::AnimationCurve::EaseInOut(0, 1, 1, 0);
    float q = 0.0f;
    for (const Vector3& v : d.vertices) {
        const Vector3 p = Point(Identity, v);
        q = std::max(q, p.x * p.x + p.y * p.y);
    }
    for (Vector3& v : d.vertices) {
        Vector3 p = Point(Identity, v);
        const float d2 = p.x * p.x + p.y * p.y;
        // Dividing by the largest squared distance keeps the sine's argument within 0..1 radian,
        // while the falloff is looked up by the squared distance itself.
        p.z += 0.2f * std::sin(d2 / q) * falloff.Evaluate(d2);
        v = Point(Identity, p);
    }
});

OV_DEFORMER_BENCH(Wave, WaveDeformer, {}, [](MeshData& d) {
    // k makes one full turn over a length of 2 along x, and a is the radius of the circle each
    // vertex is moved on: at x = 0 the shift is a along x, at x = 0.5 it is a along y.
    const float k = 6.2831855f / 2.0f, a = 0.25f / k;
    for (Vector3& v : d.vertices) {
        const Vector3 p = Point(Identity, v);
        const float f = k * p.x;
        v = Point(Identity, {p.x + a * std::cos(f), p.y + a * std::sin(f), p.z});
    }
});

}  // namespace
}  // namespace Ostrivale::Game::Deform::bench

#include "support/ratio_main.h"
