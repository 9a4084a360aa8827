#pragma once
// A small interface that uses every part of the model: a head-up display on a screen
// canvas (scaled from 1280 x 720, a row and a column layout, a filled bar, a faded
// pop-up that lets pointers through, rich text) and a bar over a buried treasure on a
// world-space canvas seen through a camera. The golden dump and the renderer's
// off-screen screenshot are both made from it.
#include "platform/camera/camera.h"
#include "platform/scene/scene.h"

namespace platform::ui {

struct SampleCanvas {
    SceneObject* hud = nullptr;
    SceneObject* missionButton = nullptr;
    SceneObject* popup = nullptr;
    SceneObject* worldCanvas = nullptr;
    SceneObject* worldBarFill = nullptr;
    Camera* camera = nullptr;
};

SampleCanvas BuildSampleCanvas(Scene& scene);

}  // namespace platform::ui
