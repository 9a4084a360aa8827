#pragma once
// A small interface that uses every part of the model: a head-up display on a screen
// canvas (scaled from 1280 x 720, a row and a column layout, a filled bar, a faded
// pop-up that lets pointers through, rich text) and a bar over a buried treasure on a
// world-space canvas seen through a camera. The golden dump and the renderer's
// off-screen screenshot are both made from it.
#include "platform/camera/camera.h"
#include "platform/scene/scene.h"

namespace ov_test {

struct SampleCanvas {
    platform::SceneObject* hud = nullptr;
    platform::SceneObject* missionButton = nullptr;
    platform::SceneObject* popup = nullptr;
    platform::SceneObject* worldCanvas = nullptr;
    platform::SceneObject* worldBarFill = nullptr;
    platform::Camera* camera = nullptr;
};

SampleCanvas BuildSampleCanvas(platform::Scene& scene);

}  // namespace ov_test
