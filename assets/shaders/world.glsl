// What every vertex shader of the world shares.
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec4 hazeColor;
uniform float hazeDistance;

// How much of a point's colour the haze replaces. It never reaches 1, so far islands keep their outline.
float Haze(vec3 point)
{
    const float clearMetres = 25.0;
    float depth = max(distance(point, eye) - clearMetres, 0.0);
    return depth / (depth + hazeDistance);
}
