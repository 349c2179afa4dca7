// The sea can fill the screen: three fetches and no transcendental functions.
uniform sampler2D shores, waves;
uniform vec4 shoresArea;
uniform vec4 shallow, middle, deep, hazeColor;
uniform vec4 drift;
uniform float surf, lap;

in vec2 place;
in vec4 air;
out vec4 pixel;

float Ramp(float from, float to, float value)
{
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

void main()
{
    vec2 chart = texture(shores, (place - shoresArea.xy) / shoresArea.zw).rg;
    // Two layers at odd sizes and angles cross, so the pattern neither repeats nor merely slides.
    vec3 wave = texture(waves, place * vec2(0.038, 0.054) + drift.xy).rgb +
                texture(waves, mat2(0.025, 0.021, -0.015, 0.037) * place + drift.zw).rgb - 1.0;
    float depth = chart.r;
    float shore = mix(-2.0, 14.0, chart.g) + wave.g * 0.8;

    vec3 water = mix(mix(shallow.rgb, middle.rgb, Ramp(0.05, 0.5, depth)), deep.rgb, Ramp(0.45, 1.0, depth));
    float height = wave.r * 0.7 + wave.g * 0.6;
    float crest = Ramp(0.13, 0.16, height) + Ramp(0.33, 0.35, height) - 0.6 * Ramp(-0.17, -0.21, height);
    float web = Ramp(0.05, 0.0, abs(wave.g + wave.b * 0.35)) * (1.15 - depth);
    water += vec3(0.05, 0.065, 0.04) * (wave.r * 1.2 + (crest + web * 1.7) * air.y);

    float edge = Ramp(0.12, 0.0, shore - 0.9 - lap * 0.35);
    float roller = fract(shore * 0.3 + surf);
    float breaker = Ramp(0.0, 0.03, roller) * Ramp(0.26, 0.05, roller - wave.b * 0.25) * Ramp(6.5, 1.5, shore);
    float glint = Ramp(0.58, 0.66, wave.b + height * 0.3 + air.z) * air.y;
    float foam = max(max(edge, glint), breaker * 0.85);

    // A slanting look passes through more water.
    float murk = min(depth * max(5.0 - air.w * 7.0, 1.6), 1.0);
    float alpha = max(mix(0.48, 1.0, murk), foam * 0.95);
    pixel = vec4(mix(mix(water, vec3(1.0), foam), hazeColor.rgb, air.x) * alpha, alpha);
}
