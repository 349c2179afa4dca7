/*
 * Sets up two particle bursts, each in a small group of its own placed at the given anchor. Both
 * return the component itself, so a caller can still change its settings.
 */
#include "art/theme/Confetti.h"

namespace Reelmoor::theme {

ParticleImage& Confetti(const NodeBase& parent, Vec2 anchor, Vec2 offset)
{
    auto& confetti = parent.Group("Confetti").At(anchor, offset, Vec2(10)).Add<ParticleImage>();
    confetti.count = 70;
    confetti.size = 30;
    confetti.spread = 900;
    confetti.lifetime = 1.8f;
    confetti.gravity = 420;
    confetti.spin = 400;
    confetti.palette = {Gold, Good, Bad, Color::Rgb(0x8FDCFF)};
    return confetti;
}

ParticleImage& Sparkles(const NodeBase& parent, Vec2 anchor, Vec2 offset)
{
    auto& sparkles = parent.Group("Sparkles").At(anchor, offset, Vec2(10)).Add<ParticleImage>();
    // Gravity and lifetime are left at ParticleImage's defaults here, unlike in Confetti.
    sparkles.SetSprite("icons/sparkle");
    sparkles.count = 18;
    sparkles.size = 64;
    sparkles.spread = 280;
    sparkles.emitSeconds = 0.1f;
    sparkles.spin = 120;
    sparkles.palette = {Gold, colors::White};
    return sparkles;
}

} // namespace Reelmoor::theme
