#pragma once
// Contact points of a ball against a triangle mesh: Bullet's own, found with less work. A coin
// resting on fine ground has dozens of triangles in its bounds, and Bullet fetches them from the
// mesh's tree and runs its ball-triangle test on each, every step, though only the few right
// under the ball can touch it. Here each ball-mesh pair keeps the triangles of a box a little
// larger than the ball's bounds while the ball stays inside it, and hands Bullet's test only the
// triangles that could give a point: the same triangles in the same order as Bullet's own pass
// gives them, less those its test would find out of reach.
#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

// The way balls meet scaled triangle meshes, to be installed on a dispatcher, which then uses
// it in place of Bullet's convex-versus-mesh pass for those pairs. Outlives the dispatcher's
// last step. A pair keeps its mesh's triangles for as long as it lives: the world must drop a
// mesh's pairs when its triangles change, as it must for Bullet's own contacts' sake.
class BallMeshContacts {
public:
    // False, leaving Bullet's own pass, where the dispatcher's algorithms are too small for it.
    bool Install(btCollisionDispatcher& dispatcher);

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
        bool ownTest = false;   // whether a ball's test against a triangle may be done in place
    };

private:
    CreateFunc _ballFirst;
    CreateFunc _meshFirst;
};

}  // namespace platform::physics_detail
