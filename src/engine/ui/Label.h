#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Reelmoor {

// Rich text in UTF-8. It knows <color=#RRGGBB>, <color=white>, </color> and <pos=50%>; other tags are shown as written.
// By default it is centred on one line and shrinks rather than leave its rectangle.
class Label final : public Graphic {
public:
    // What follows the text: nothing, the rectangle's width, or its height (with wrapping).
    enum class Fit { None, Width, Height };

    explicit Label(std::string text = {}, float fontSize = 40, Color tint = {});

    const std::string& Text() const { return text; }
    Label& SetText(std::string value);
    // What is drawn: without markup, and as far as a typewriter has come.
    std::string PlainText() const;

    float FontSize() const { return style.size; }
    Label& SetFontSize(float value);
    // The least it shrinks to, as a fraction of the font size. 1 never shrinks.
    Label& SetMinScale(float value);
    // One of `anchors`.
    Vec2 Alignment() const { return style.alignment; }
    Label& SetAlignment(Vec2 value);
    Label& SetWrap(bool value = true);
    // For what a player typed: tags are not read.
    Label& SetLiteral(bool value = true);
    Label& SetFit(Fit value);

    // The width is a fraction of the font size, up to 0.17.
    Label& SetOutline(Color color, float width = 0.1f);
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { outlineColor = value; }
    // The offset is in fractions of the font size.
    Label& SetShadow(Color color, Vec2 offset = {0, -0.07f});

    // For a typewriter: the rest keeps its place but is not drawn. Negative shows all.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const { return visibleCharacters; }
    int CharacterCount() const;

    // The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const DrawState& state) const override;
    void OnResized() override { Invalidate(); }

private:
    template <class T>
    Label& Change(T& setting, T value);
    void Invalidate();

    std::string text;
    TextStyle style;
    Fit fit = Fit::None;
    Color outlineColor = colors::Clear, shadowColor = colors::Clear;
    float outlineWidth = 0;
    Vec2 shadowOffset;
    int visibleCharacters = -1;
    mutable std::optional<TextLayout> layout;
};

} // namespace Reelmoor
