in vec2 uv;
in vec4 tint;
flat in vec2 gainAndBias;

uniform sampler2D picture;

out vec4 result;

// One formula serves everything, so that a screen is one batch: a sprite passes through unchanged,
// and a steep gain turns a glyph's distance field into a crisp edge.
void main()
{
    result = clamp(texture(picture, uv) * gainAndBias.x + gainAndBias.y, 0.0, 1.0) * tint;
}
