#pragma once
// A projector: throws its material onto the ground along its forward axis (+z), through a
// box (orthographic) or a pyramid (perspective) from the near to the far clip plane, the
// way the detector shows its reach and its pulses. This component only records the
// settings; the renderer draws what falls inside onto the ground under it.
//
// The material's "_Color" tints the projection; with the renderer's stock projector look
// it is a ring at the edge of the projected area ("_RingWidth", a share of the radius)
// over a faint fill ("_FillAlpha").
#include "platform/scene/component.h"
#include "platform/scene/material.h"

namespace platform {

class Projector final : public Component {
public:
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height of the projected area (world units), for orthographic projectors.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.0f ? size : 0.0f; }
    // Vertical opening in degrees, for perspective projectors.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees > 0.0f && degrees < 180.0f ? degrees : _fieldOfView; }
    // Width over height of the projected area.
    float AspectRatio() const { return _aspect; }
    void SetAspectRatio(float aspect) { _aspect = aspect > 0.0f ? aspect : _aspect; }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    // Keeps 0 <= near < far; a bad pair is ignored.
    void SetClipPlanes(float nearPlane, float farPlane) {
        if (nearPlane < 0.0f || farPlane <= nearPlane) return;
        _near = nearPlane;
        _far = farPlane;
    }

    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

private:
    bool _orthographic = true;
    float _orthographicSize = 1.0f;
    float _fieldOfView = 60.0f;
    float _aspect = 1.0f;
    float _near = 0.1f;
    float _far = 10.0f;
    MaterialPtr _material;
};

}  // namespace platform
