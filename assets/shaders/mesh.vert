#include "world.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;

#ifdef JOINTED
layout(location = 3) in float joint;
uniform mat4 placements[32];
#else
const float joint = 0.0;
uniform mat4 placements[1];
#endif

uniform vec4 sunColor, skyFill, equatorFill, groundFill;
uniform vec4 tint;
uniform float glow, opaque, additive;
#ifdef OUTLINE
uniform float outlineWidth;
#endif

out vec4 shade;
#ifdef DISSOLVING
uniform vec4 clearing;
uniform float sheer; // 1 where the whole mesh is, whatever its vertices say
out vec4 inClearing; // the point within a ball of radius 1, and how sheer it is
#endif

vec3 Light(vec3 normal)
{
    vec3 fill = mix(equatorFill.rgb, normal.y > 0.0 ? skyFill.rgb : groundFill.rgb, abs(normal.y));
    float facing = dot(normal, toSun);
    // The fill leans to the sun's side too, so that faces in shade still differ from each other.
    return fill * (1.0 + 0.1 * min(facing, 0.0)) + sunColor.rgb * max(facing * 0.85 + 0.1, 0.0);
}

void main()
{
    mat4 placement = placements[int(joint)];
    vec3 normal = mat3(placement) * normalAndGlow.xyz;
    normal *= inversesqrt(max(dot(normal, normal), 1e-12));
    vec3 point = (placement * vec4(position, 1.0)).xyz;
#ifdef OUTLINE
    point += normal * outlineWidth;
    // An outline stands back from the eye, so that it shows round the silhouette and not in every crease.
    point += normalize(point - eye) * (outlineWidth * 4.0);
#endif
    gl_Position = viewProjection * vec4(point, 1.0);

#ifdef DISSOLVING
    inClearing = vec4((point - clearing.xyz) / clearing.w, max(1.0 - color.a, sheer));
#endif

    float shine = min(normalAndGlow.w + glow, 1.0);
#ifdef OUTLINE
    vec3 lit = tint.rgb;
#else
    vec3 lit = color.rgb * tint.rgb * mix(Light(normal), vec3(1.0), shine);
#endif
    lit = mix(lit, hazeColor.rgb, Haze(point) * (1.0 - 0.6 * shine));
    float alpha = max(color.a * tint.a, opaque);
    shade = vec4(lit * alpha, alpha * (1.0 - additive));
}
