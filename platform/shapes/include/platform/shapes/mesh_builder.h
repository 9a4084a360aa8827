#pragma once
// Builds low-poly, flat-shaded meshes out of primitive parts. Every part gets its own
// vertices with face normals and the current colour as vertex colour, so one mesh can
// carry several coloured parts and the toon shader shades each facet evenly.
//
// Faces wind clockwise seen from outside (the engine's left-handed convention), so
// culling back faces works for every part.
#include "platform/math/types.h"
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::shapes {

class MeshBuilder {
public:
    // Colour of the parts added from now on.
    MeshBuilder& SetColor(const Color& color) {
        _color = color;
        return *this;
    }
    // Placement applied to the parts added from now on (local part space to mesh space).
    MeshBuilder& SetPlacement(const Matrix4& placement);
    MeshBuilder& ResetPlacement() { return SetPlacement(Matrix4(1.0f)); }

    // A flat polygon given clockwise as seen from its front; fanned from the first corner.
    void AddPolygon(const std::vector<Vector3>& corners);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) { AddPolygon({a, b, c}); }
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) { AddPolygon({a, b, c, d}); }

    // An axis-aligned box around `center` (in part space).
    void AddBox(const Vector3& center, const Vector3& size);
    // A closed frustum standing on `baseCenter` along +y: a cylinder, a cone (topRadius
    // 0) or anything between; `sides` >= 3.
    void AddFrustum(const Vector3& baseCenter, float baseRadius, float topRadius, float height, int sides);
    void AddCylinder(const Vector3& baseCenter, float radius, float height, int sides) {
        AddFrustum(baseCenter, radius, radius, height, sides);
    }
    // A UV sphere scaled per axis; `rings` >= 2, `sides` >= 3.
    void AddEllipsoid(const Vector3& center, const Vector3& radii, int rings, int sides);
    void AddSphere(const Vector3& center, float radius, int rings, int sides) {
        AddEllipsoid(center, Vector3(radius), rings, sides);
    }
    // A cut gem: a crown frustum over a pointed pavilion, `sides` facets around.
    void AddCutGem(const Vector3& center, float radius, float crownHeight, float pavilionDepth, int sides);
    // A ring lying in the xz plane around `center` (a torus of square section).
    void AddRing(const Vector3& center, float radius, float thickness, int sides);

    int VertexCount() const { return static_cast<int>(_positions.size()); }
    // The mesh with positions, normals, colours, one triangle submesh and its bounds.
    Mesh Build(std::string name) const;

private:
    Vector3 place(const Vector3& p) const { return Vector3(_placement * Vector4(p, 1.0f)); }
    // Adds the polygon wound so that its front faces `outward` (in part space).
    void addFacing(std::vector<Vector3> corners, const Vector3& outward);

    Color _color{};
    Matrix4 _placement{1.0f};
    bool _mirrors = false;   // the placement flips handedness: corners are taken in reverse
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
};

// Placement helpers for SetPlacement.
Matrix4 Translation(const Vector3& offset);
Matrix4 Placement(const Vector3& offset, const Vector3& eulerDegrees, const Vector3& scale = Vector3(1.0f));

}  // namespace platform::shapes
