// The walk of a mesh's tree that contact tests stop once an object is touched.
#include "bullet_ground.h"
#include "mesh_walk.h"
#include "triangle_cache.h"

#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace bullet_ground;
using namespace platform::physics_detail;

namespace {

// Done once this many triangles were handed on (never, for a negative count).
struct AfterCount final : WalkDone {
    AfterCount(const std::vector<PreparedTriangle>& r, int n) : read(r), count(n) {}
    bool operator()() const override { return count >= 0 && static_cast<int>(read.size()) >= count; }
    const std::vector<PreparedTriangle>& read;
    int count;
};

}  // namespace

// Over boxes of every size in every cell (stretched, turned, mirrored, dug into), the walk hands
// on the triangles Bullet's own walk meets, in its order and with its corners to the bit, up to
// where it is told to stop and not one after.
TEST(MeshWalkTest, MeetsWhatBulletsWalkMeetsInItsOrderUpToTheStop) {
    RandomSource random(3012);
    Ground ground(random);
    // A cell mirrored along one axis: Bullet swaps the box's ends along it.
    Cell& mirrored = *ground.cells[7];
    mirrored.Build(btVector3(-1.2f, 1.0f, 0.8f));
    int met = 0, stopped = 0;
    for (int i = 0; i < 3000; ++i) {
        Cell& cell = *ground.cells[size_t(random.Range(0, int(ground.cells.size())))];
        if (i % 400 == 200) ground.Dig(cell, random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.3f, 0.2f);
        // Some boxes stand out past the mesh's bounds, which its tree clamps them to.
        const btVector3 centre(random.Range(-0.8f, 0.8f), random.Range(-0.15f, 0.15f), random.Range(-0.8f, 0.8f));
        const float size = i % 3 == 0 ? random.Range(0.0f, 0.05f) : random.Range(0.05f, 0.9f);
        const btVector3 half(random.Range(0.0f, size), random.Range(0.12f, 0.25f), random.Range(0.0f, size));
        std::vector<PreparedTriangle> bullet, walked;
        TriangleReader byBullet(bullet), byWalk(walked);
        cell.scaled->processAllTriangles(&byBullet, centre - half, centre + half);
        const int stop = i % 2 == 0 ? -1 : random.Range(0, 6);
        ASSERT_TRUE(WalkTriangles(*cell.scaled, centre - half, centre + half, byWalk, AfterCount(walked, stop))) << "box " << i;
        const size_t expected = stop < 0 ? bullet.size() : std::min(bullet.size(), size_t(std::max(stop, 1)));
        ASSERT_EQ(walked.size(), expected) << "box " << i;
        for (size_t k = 0; k < walked.size(); ++k)
            ASSERT_TRUE(sameTriangle(walked[k], bullet[k])) << "box " << i << " triangle " << k;
        met += !bullet.empty();
        stopped += walked.size() < bullet.size();
    }
    EXPECT_GT(met, 1500);
    EXPECT_GT(stopped, 500);
}
