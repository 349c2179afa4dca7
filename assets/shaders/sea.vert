#include "world.glsl"

layout(location = 0) in vec3 spoke;

uniform float level, radius;

out vec2 place;
out vec4 air; // haze, how clearly ripples show, how readily they glint, how steeply the eye looks down

void main()
{
    vec3 point = vec3(eye.x, level, eye.z) + spoke * radius;
    gl_Position = viewProjection * vec4(point, 1.0);
    place = point.xz;

    vec3 sight = normalize(point - eye);
    // Water seen edge on mirrors the sky.
    float mirror = 0.2 * pow(1.0 - abs(sight.y), 8.0);
    float sunward = max(dot(sight.xz, normalize(toSun.xz)), 0.0);
    float clarity = 1.0 / (1.0 + distance(point, eye) * (0.012 - 0.01 * abs(sight.y)));
    air = vec4(mix(Haze(point) * 0.85, 1.0, mirror), clarity, 0.06 * sunward * sunward, abs(sight.y));
}
