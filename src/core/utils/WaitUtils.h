/*
 * Gives fixed waits a name, so that routines can share them instead of building their own. In the
 * names, p marks the decimal point: Wait0p25Secs is 0.25 seconds. Sec and Secs make no difference.
 */
#pragma once

#include "engine/time/Routine.h"

// Ready-made waits in game time: co_await WaitUtils::Wait1Sec.
namespace Reelmoor::WaitUtils {

// Tied to the end of the frame, not to a duration, so it is not interchangeable with the
// zero-second wait below.
inline const Wait WaitForFrame = EndOfFrame();
inline const Wait Wait0Sec = Seconds(0);
inline const Wait Wait0p001Sec = Seconds(0.001f);
inline const Wait Wait0p005Sec = Seconds(0.005f);
inline const Wait Wait0p01Sec = Seconds(0.01f);
inline const Wait Wait0p02Sec = Seconds(0.02f);
// Stands out of order: its 0.015 seconds are shorter than the wait before it.
inline const Wait Wait0p015Sec = Seconds(0.015f);
inline const Wait Wait0p03Sec = Seconds(0.03f);
inline const Wait Wait0p05Sec = Seconds(0.05f);
inline const Wait Wait0p1Sec = Seconds(0.1f);
inline const Wait Wait0p12Sec = Seconds(0.12f);
inline const Wait Wait0p15Sec = Seconds(0.15f);
inline const Wait Wait0p2Sec = Seconds(0.2f);
inline const Wait Wait0p25Secs = Seconds(0.25f);
inline const Wait Wait0p3Sec = Seconds(0.3f);
inline const Wait Wait0p35Sec = Seconds(0.35f);
inline const Wait Wait0p4Sec = Seconds(0.4f);
inline const Wait Wait0p5Sec = Seconds(0.5f);
inline const Wait Wait0p55Sec = Seconds(0.55f);
inline const Wait Wait0p6Sec = Seconds(0.6f);
// Holds 0.667, not the 0.66 of its name; three in a row come to about 2 seconds.
inline const Wait Wait0p66Sec = Seconds(0.667f);
inline const Wait Wait0p7Sec = Seconds(0.7f);
inline const Wait Wait0p8Sec = Seconds(0.8f);
inline const Wait Wait0p9Sec = Seconds(0.9f);
inline const Wait Wait1Sec = Seconds(1);
inline const Wait Wait1p1Sec = Seconds(1.1f);
inline const Wait Wait1p2Sec = Seconds(1.2f);
// Holds 1.333, so it runs 0.033 seconds longer than its name says.
inline const Wait Wait1p3Sec = Seconds(1.333f);
inline const Wait Wait1p4Sec = Seconds(1.4f);
inline const Wait Wait1p5Sec = Seconds(1.5f);
inline const Wait Wait1p533Sec = Seconds(1.533f);
inline const Wait Wait1p6Sec = Seconds(1.6f);
inline const Wait Wait1p7Sec = Seconds(1.7f);
inline const Wait Wait1p8Sec = Seconds(1.8f);
inline const Wait Wait1p9Sec = Seconds(1.9f);
inline const Wait Wait2Secs = Seconds(2);
inline const Wait Wait3Secs = Seconds(3);
inline const Wait Wait3p5Secs = Seconds(3.5f);
inline const Wait Wait4Secs = Seconds(4);
inline const Wait Wait4p1Sec = Seconds(4.1f);
inline const Wait Wait4p65Secs = Seconds(4.65f);
inline const Wait Wait5Secs = Seconds(5);
inline const Wait Wait8Secs = Seconds(8);
// At this pace 25 letters take about 2 seconds.
inline const Wait Text = Seconds(0.08f); // one letter of typed dialogue

} // namespace Reelmoor::WaitUtils
