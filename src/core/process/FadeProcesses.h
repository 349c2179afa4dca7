#pragma once

#include "core/process/TimedProcess.h"
#include "engine/ui/Image.h"

namespace Reelmoor {

// Takes a graphic's alpha from UsualStart to its opposite, unless told other values.
template <int UsualStart>
class GraphicFadeProcess : public InterpolateProcess {
public:
    GraphicFadeProcess(float duration, Graphic& graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic)
    {
    }

    GraphicFadeProcess(float duration, Graphic& graphic, float endAlpha, bool fromCurrentAlpha = false)
        : GraphicFadeProcess(duration, graphic, fromCurrentAlpha ? graphic.Alpha() : float(UsualStart), endAlpha)
    {
    }

    GraphicFadeProcess(float duration, Graphic& graphic, bool fromCurrentAlpha = false)
        : GraphicFadeProcess(duration, graphic, float(1 - UsualStart), fromCurrentAlpha)
    {
    }

protected:
    void TimeUpdated() override
    {
        if (graphic)
            graphic->SetAlpha(CurrentValue());
    }

private:
    Ref<Graphic> graphic;
};

// Named for a curtain over the scene: fading in takes it away.
using FadeInProcess = GraphicFadeProcess<1>;
using FadeOutProcess = GraphicFadeProcess<0>;

// Fades a sprite and shows it untinted. It is cancelled when the sprite is destroyed.
class SpriteFadeProcess : public DelayedProcess {
public:
    void SetInfo(Image& sprite, float alpha, float seconds, float delay = 0, Action onCompleted = {})
    {
        spriteRenderer = sprite;
        fromAlpha = sprite.Alpha();
        toAlpha = alpha;
        SetTiming(seconds, delay, std::move(onCompleted));
    }

protected:
    void TimeUpdated() override
    {
        if (spriteRenderer)
            spriteRenderer->SetTint(colors::White.WithAlpha(Lerp(fromAlpha, toAlpha, Clamp01(TimePortion()))));
        else
            Cancel();
    }

private:
    Ref<Image> spriteRenderer;
    float fromAlpha = 0, toAlpha = 0;
};

} // namespace Reelmoor
