#pragma once
// Bullet's ray test of a scaled mesh, done here so that the ray's walk of the mesh's tree costs
// less. Bullet casts the ray out of the scaling into the unscaled mesh and walks its tree with
// the ray's box and a ray test of each node's box, to the end of the tree, handing every
// triangle met to its triangle ray test. This walk is that walk, node by node in the tree's
// order and to the bit, and the triangles met go to that same test.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

// As mesh.performRaycast(&callback, source, target): every triangle whose node and all above
// it the ray's walk enters, in the tree's order, read as Bullet reads it. False, with nothing
// handed on, for a mesh whose tree this walk does not read as Bullet does.
bool WalkRay(const btBvhTriangleMeshShape& mesh, const btVector3& source, const btVector3& target, btTriangleCallback& callback);

// As btCollisionWorld::rayTestSingle(from, to, &object, object's shape `mesh`, object's pose,
// callback). With `nearestOnly`, the caller keeps of this object's hits only the nearest (of two
// as near the first met): a triangle is then tested only for a hit nearer than the nearest so far.
// False, with nothing tested, for a mesh whose tree this walk does not read as Bullet does.
bool RayTestMesh(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                 const btScaledBvhTriangleMeshShape& mesh, btCollisionWorld::RayResultCallback& callback, bool nearestOnly);

}  // namespace platform::physics_detail
