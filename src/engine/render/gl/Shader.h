#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Reelmoor {

// A program made of two files in assets/shaders. They leave out the version and precision lines, and
// may `#include "other.glsl"`. One that does not compile throws a ContentError.
class Shader {
public:
    // Compiles `vertex`.vert and `fragment`.frag at the first call; an empty `fragment` means the same name.
    // `define` is a macro to set, for a variant.
    static Shader& Get(std::string_view vertex, std::string_view fragment = {}, std::string_view define = {});
    // Frees the several megabytes that the driver compiles with. It makes them again if need be.
    static void ReleaseCompiler();

    Shader(std::string_view vertex, std::string_view fragment, std::string_view define);

    // Call it before setting uniforms. One that the program does not use is skipped.
    Shader& Use();
    Shader& Set(std::string_view uniform, int value);
    Shader& Set(std::string_view uniform, float value);
    Shader& Set(std::string_view uniform, Vec2 value);
    Shader& Set(std::string_view uniform, Vec3 value);
    Shader& Set(std::string_view uniform, Vec4 value);
    Shader& Set(std::string_view uniform, Color value);
    Shader& Set(std::string_view uniform, const Mat4& value);
    Shader& Set(std::string_view uniform, std::span<const Mat4> values);

private:
    int Location(std::string_view uniform);

    GlObject program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

} // namespace Reelmoor
