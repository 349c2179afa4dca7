// All the shading was done at the vertices, which a software rasteriser can afford.
in vec4 shade;
out vec4 pixel;
#ifdef DISSOLVING
in vec4 inClearing;
#endif

void main()
{
#ifdef DISSOLVING
    // An even scatter of holes needs no sorting, as blending would.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    if (inClearing.w * (1.0 - smoothstep(0.8, 1.0, length(inClearing.xyz))) > grain)
        discard;
#endif
    pixel = shade;
}
