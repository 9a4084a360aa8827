/*
 * Packs the arguments of one brush step into the parameter block that a worker pass reads later.
 * Nothing is locked here, so while a worker shares the block the caller must hold the lock of
 * `SculptShared`. `mth_SculptMode` and `mth_Limits`, which `RunWorkerPass` also reads, are not
 * written here and keep their earlier values.
 */
#include "game/ground/sculptor/sculpt_types.h"

namespace Ostrivale::Game {

namespace {
constexpr float WorkerRadiusDivisor = 20.0f;
}

void Multithreading_Internal::SetParams(const platform::Vector3& worldPoint, float radius, float strength,
                                        SS_State_Internal state, const platform::Vector3& worldPos,
                                        const platform::Quaternion& worldRot, const platform::Vector3& worldScale,
                                        const platform::Vector3& direction, float stylizeIntensity,
                                        float smoothIntensity, SS_SmoothType_Internal smoothingType,
                                        SS_NoiseFunctionDirections_Internal noiseDirs,
                                        SS_SculptingType_Internal sculptingType, int processDelay) {
    mth_WorldPoint = worldPoint;
    // The radius is the one value rescaled on the way in: 10 is stored as 0.5.
    mth_Radius = radius / WorkerRadiusDivisor;
    mth_Strength = strength;
    mth_State = state;
    mth_WorldPos = worldPos;
    mth_WorldRot = worldRot;
    mth_WorldScale = worldScale;
    mth_Direction = direction;
    mth_StylizeIntensity = stylizeIntensity;
    mth_SmoothIntensity = smoothIntensity;
    mth_SmoothingType = smoothingType;
    mth_NoiseDirs = noiseDirs;
    SS_SculptingType = sculptingType;
    SS_MultithreadingProcessDelay = processDelay;
}

}  // namespace Ostrivale::Game
