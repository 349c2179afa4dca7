#include "world.glsl"

layout(location = 0) in vec3 direction;

uniform vec4 zenith, sky, horizon;

out vec4 shade;

void main()
{
    // On the far plane, behind everything.
    gl_Position = (viewProjection * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
    float height = max(direction.y, 0.0);
    shade = mix(mix(horizon, sky, 1.0 - exp(-height * 9.0)), zenith, smoothstep(0.08, 0.75, height));
}
