// All the shading was done at the vertices, which a software rasteriser can afford.
in vec4 shade;
out vec4 pixel;

void main()
{
    pixel = shade;
}
