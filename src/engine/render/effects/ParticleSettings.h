#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <boost/describe/class.hpp>
#include <optional>

namespace Reelmoor {

// The cells of textures/particles.svg, in reading order.
enum class ParticlePicture { Glow, Disc, Ring, Star, Puff, Drop, Foam, Bubble, Beam, Chevron, Shadow, Solid };
BOOST_DESCRIBE_ENUM(ParticlePicture, Glow, Disc, Ring, Star, Puff, Drop, Foam, Bubble, Beam, Chevron, Shadow, Solid)

// Where particles are born. A disc and a ring lie level.
enum class ParticleShape { Point, Sphere, Disc, Ring, Box };
BOOST_DESCRIBE_ENUM(ParticleShape, Point, Sphere, Disc, Ring, Box)

enum class ParticleFacing {
    Camera,
    Flat,    // lying on the water or the ground
    Upright, // standing on its lower edge
    Motion,  // its top pointing the way it flies
};
BOOST_DESCRIBE_ENUM(ParticleFacing, Camera, Flat, Upright, Motion)

// One emitter. A Vec2 is the least and the most of a value drawn for each particle.
struct ParticleSettings {
    bool loop = false;
    bool prewarm = false; // a loop starts as if it had been running
    float delay = 0;
    float duration = 0; // of the steady emission, unless it loops
    int burst = 0;      // particles at the start
    float rate = 0, ratePerMetre = 0;

    ParticleShape shape = ParticleShape::Point;
    Vec3 offset, extent{1}; // the shape's centre and radii
    bool follow = false;    // particles move along with the emitter

    Vec2 life{1};
    Vec2 rise, outward; // speeds: up, and away from the shape's centre
    Vec3 wind;
    float gravity = 0, drag = 0;
    float sway = 0; // metres of wandering from side to side

    ParticlePicture picture = ParticlePicture::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{1};
    float growth = 1;  // the size at death, as a factor
    float stretch = 1; // height over width
    float spin = 0;    // the most degrees a second; above 0 they also start at any angle
    Color color;
    std::optional<Color> endColor;
    float fadeIn = 0.05f, fadeOut = 0.4f; // shares of a life
    float additive = 0;                   // 1 only adds light

    float drawDistance = 120;
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (loop, prewarm, delay, duration, burst, rate, ratePerMetre, shape, offset, extent, follow, life,
                       rise, outward, wind, gravity, drag, sway, picture, facing, size, growth, stretch, spin, color,
                       endColor, fadeIn, fadeOut, additive, drawDistance))

} // namespace Reelmoor
