#pragma once
// The narrow phase for pairs nobody can feel. A collider that only moves by code (kinematic)
// resting against or passing through the ground's triangle meshes gets no push from them and
// gives none: the only thing their contact points could ever make is a collision event, and a
// pair whose colliders have no one listening for one needs no contact points at all.
#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

// Whether the pair's contact points could reach anyone: false for a solid convex collider and a
// solid triangle mesh, both moved only by code (or not at all), neither of them heard.
bool PairIsFelt(const btCollisionObject& a, const btCollisionObject& b);

// Bullet's own near callback, except that an unfelt pair keeps its collision algorithm (made
// when Bullet would make it, so the world's contact manifolds come and go in the same order)
// and its manifold stays empty.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace platform::physics_detail
