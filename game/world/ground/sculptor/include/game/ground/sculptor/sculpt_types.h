#pragma once
// The sculptor's modes and the parameter block a brush step hands to the worker thread.
#include "platform/math/types.h"

#include <string>
#include <vector>

namespace Ostrivale::Game {

enum class SS_State_Internal { None = 0, Raise = 1, Lower = 2, Revert = 3, Noise = 4, Smooth = 5, Stylize = 6 };
enum class SS_MeshSculptMode_Internal {
    VerticesDirection = 0,
    BrushDirection = 1,
    CustomDirection = 2,
    CustomDirectionObject = 3,
    InternalScriptDirection = 4,
};
enum class SS_CustomDirObjDirection_Internal { Up = 0, Down = 1, Forward = 2, Back = 3, Right = 4, Left = 5 };
enum class SS_SculptingType_Internal { Linear = 0, Exponential = 1 };
enum class SS_NoiseFunctionDirections_Internal { XYZ = 0, XZ = 1, XY = 2, YZ = 3, Z = 4, Y = 5, X = 6, Centrical = 7 };
enum class SS_SmoothType_Internal { HcFilter = 0, LaplacianFilter = 1 };

// The limits a brush step keeps to.
struct SculptLimits {
    bool heightEnabled = true;
    platform::Vector2 height{0.0f};   // min, max (world y)
    bool distanceEnabled = false;
    float distance = 1.0f;            // from the starting position (local units)
};

// Everything one worker pass reads, copied in on the main thread at the hand-over.
struct Multithreading_Internal {
    platform::Vector3 mth_WorldPoint{0.0f};   // the brush centre in the object's local space
    float mth_Radius = 0.0f;
    float mth_Strength = 0.0f;
    SS_State_Internal mth_State = SS_State_Internal::None;
    platform::Vector3 mth_WorldPos{0.0f};
    platform::Quaternion mth_WorldRot{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Vector3 mth_WorldScale{1.0f};
    platform::Vector3 mth_Direction{0.0f};
    float mth_StylizeIntensity = 0.65f;
    float mth_SmoothIntensity = 0.5f;
    SS_SmoothType_Internal mth_SmoothingType = SS_SmoothType_Internal::HcFilter;
    SS_NoiseFunctionDirections_Internal mth_NoiseDirs = SS_NoiseFunctionDirections_Internal::XYZ;
    SS_SculptingType_Internal SS_SculptingType = SS_SculptingType_Internal::Exponential;
    int SS_MultithreadingProcessDelay = 10;
    // Settings the pass also reads, so that the worker never reads the component.
    SS_MeshSculptMode_Internal mth_SculptMode = SS_MeshSculptMode_Internal::BrushDirection;
    SculptLimits mth_Limits;

    // Stores the radius divided by 20: the worker measures in local units.
    void SetParams(const platform::Vector3& worldPoint, float radius, float strength, SS_State_Internal state,
                   const platform::Vector3& worldPos, const platform::Quaternion& worldRot,
                   const platform::Vector3& worldScale, const platform::Vector3& direction, float stylizeIntensity,
                   float smoothIntensity, SS_SmoothType_Internal smoothingType,
                   SS_NoiseFunctionDirections_Internal noiseDirs, SS_SculptingType_Internal sculptingType,
                   int processDelay);
};

}  // namespace Ostrivale::Game
