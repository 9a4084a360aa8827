#pragma once
// GLSL 3.30 sources of the renderer's programs.
#include <string_view>

namespace platform::render::shaders {

extern const std::string_view LitVertex;      // meshes: toon lighting, ground layers, dissolve
extern const std::string_view LitFragment;
extern const std::string_view ShadowVertex;    // depth from the sun
extern const std::string_view ShadowFragment;
extern const std::string_view ProjectedVertex; // projectors onto the ground
extern const std::string_view ProjectedFragment;
extern const std::string_view WaterVertex;
extern const std::string_view WaterFragment;
extern const std::string_view ColorVertex;    // coloured, textured triangles: sky, particles, interface
extern const std::string_view ColorFragment;  // plain colour (particles round)
extern const std::string_view UiFragment;     // sprites and distance-field text
extern const std::string_view NormalsVertex;  // view-space normals as colours
extern const std::string_view NormalsFragment;

}  // namespace platform::render::shaders
