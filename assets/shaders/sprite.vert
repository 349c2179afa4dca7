#include "world.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;

out vec2 uv;
out vec4 shade;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = corner;
    shade = vec4(mix(color.rgb, hazeColor.rgb * color.a, Haze(position)), color.a);
}
