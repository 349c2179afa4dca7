/*
 * Builds shader programs from text files and keeps them for reuse. The first Get for a set of
 * names compiles both stages and links them, and later calls find the result in a cache. Use has
 * to come before Set, because GL writes uniforms to the program in use. Each program remembers the
 * uniform locations it has looked up.
 */
#include "engine/render/gl/Shader.h"

#include "engine/storage/Assets.h"

#include <GLES3/gl3.h>

#include <ranges>
#include <sstream>

namespace Reelmoor {
namespace {

// Pastes each included file in place of its line, recursively. Names are relative to shaders/,
// even inside an included file.
std::string ReadSource(const std::string& file)
{
    // The directive must start its line in exactly this form. It is 10 characters long, so in
    // #include "a.glsl" the closing quote is at 16 and the name is the 6 characters between.
    constexpr std::string_view include = "#include \"";
    std::istringstream lines(Assets::ReadText("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);)
        source += line.starts_with(include) ? ReadSource(line.substr(include.size(), line.rfind('"') - include.size()))
                                            : line + '\n';
    return source;
}

[[noreturn]] void Fail(std::string_view file, GLuint object, decltype(&glGetShaderInfoLog) readLog)
{
    // Zeroed, so the text ends properly even if GL writes nothing. Longer logs are cut to 1023
    // characters.
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw ContentError(fmt::format("shaders/{}: {}", file, log.data()));
}

// `defines` are names separated by spaces.
void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines)
{
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const auto name : std::views::split(defines, ' '))
        if (!name.empty())
            source += fmt::format("#define {}\n", std::string_view(name.begin(), name.end()));
    // Numbering restarts after the added lines, so that errors name lines of the file itself. An
    // include still shifts what follows it: 20 lines in place of one add 19.
    source += "#line 1\n" + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lasts as long as the program
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        Fail(file, shader, glGetShaderInfoLog);
}

} // namespace

Shader& Shader::Get(std::string_view vertex, std::string_view fragment, std::string_view define)
{
    static std::map<std::string, Shader> cache;
    // The program is built just when the key is new, and one that throws leaves no entry. Map
    // entries do not move, so callers may keep the reference.
    return cache
        .try_emplace(fmt::format("{} {} {}", vertex, fragment, define), vertex, fragment.empty() ? vertex : fragment,
                     define)
        .first->second;
}

void Shader::ReleaseCompiler()
{
    glReleaseShaderCompiler();
}

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view define)
{
    // Both stages get the same define, so they agree on the variant. If anything here throws, the
    // program member is already complete and its destructor deletes the name.
    Attach(program, GL_VERTEX_SHADER, fmt::format("{}.vert", vertex), define);
    Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragment), define);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        Fail(vertex, program, glGetProgramInfoLog);
}

Shader& Shader::Use()
{
    glUseProgram(program);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, int value)
{
    glUniform1i(Location(uniform), value);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, float value)
{
    glUniform1f(Location(uniform), value);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, Vec2 value)
{
    glUniform2f(Location(uniform), value.x, value.y);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, Vec3 value)
{
    glUniform3f(Location(uniform), value.x, value.y, value.z);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, Vec4 value)
{
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
    return *this;
}

Shader& Shader::Set(std::string_view uniform, Color value)
{
    // Sent as it is, without multiplying by alpha as gl::Clear does.
    return Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

Shader& Shader::Set(std::string_view uniform, const Mat4& value)
{
    return Set(uniform, std::span(&value, 1));
}

Shader& Shader::Set(std::string_view uniform, std::span<const Mat4> values)
{
    // The span must not be empty, since its first matrix is read for the address. Matrices are
    // stored by column, as GL expects, so none is transposed.
    glUniformMatrix4fv(Location(uniform), GLsizei(values.size()), GL_FALSE, &values.front()[0][0]);
    return *this;
}

int Shader::Location(std::string_view uniform)
{
    if (const auto known = locations.find(uniform); known != locations.end())
        return known->second;
    const std::string name(uniform);
    // A missing uniform gives -1, which is remembered too; GL ignores values set at -1.
    return locations[name] = glGetUniformLocation(program, name.c_str());
}

} // namespace Reelmoor
