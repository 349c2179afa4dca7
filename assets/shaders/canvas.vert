layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 contrast;

uniform mat4 projection;

out vec2 uv;
out vec4 tint;
flat out vec2 gainAndBias;

void main()
{
    uv = texturePoint;
    tint = color;
    gainAndBias = contrast;
    gl_Position = projection * vec4(position, 1.0);
}
