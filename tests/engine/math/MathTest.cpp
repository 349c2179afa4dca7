/*
 * Checks the handedness of space, Euler angles and look rotations.
 */
#include "engine/math/Math.h"

#include "support/Matchers.h"

namespace Reelmoor {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesReadBack)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::Forward, IsNear(-axis::Up));
    // At a pitch of 90 yaw and roll turn about the same axis, yet the angles must still read back
    // as given.
    for (const Vec3 angles : {Vec3(35, 200, 0), Vec3(350, 10, 45), Vec3(90, 30, 0), Vec3(0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
}

TEST(Math, LookRotationCopesWithEveryDirection)
{
    for (const Vec3 direction : {Vec3(1, 2, -3), axis::Up, -axis::Up, -axis::Forward})
        EXPECT_THAT(LookRotation(direction) * axis::Forward, IsNear(Normalized(direction)));
    // A zero direction has no heading and gives forward.
    EXPECT_THAT(LookRotation({}) * axis::Forward, IsNear(axis::Forward));
}

} // namespace
} // namespace Reelmoor
