#include "engine/ui/TextField.h"

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/paint/Font.h"
#include "engine/ui/paint/Painter.h"

namespace Reelmoor {

void TextField::SetLabel(Label& value)
{
    label = value.SetLiteral().SetText(text);
}

void TextField::SetText(std::string value)
{
    text = std::move(value);
    if (label)
        label->SetText(text);
}

std::shared_ptr<TextEntry> TextField::BeginEditing()
{
    if (!entry)
        entry = TextEntry::Begin(text, characterLimit);
    return entry;
}

// The selection or the caret, behind the label.
void TextField::Paint(Painter& painter, const DrawState& state) const
{
    if (!entry || !label)
        return;
    const TextLayout& layout = label->Layout();
    const Rect box = label->Rectangle().LocalRect();
    float left = Lerp(box.min.x, box.max.x, label->Alignment().x), right = left;
    if (!layout.characters.empty()) {
        left = layout.characters.front().origin.x;
        right = left + layout.size.x;
    }

    constexpr float caretWidth = 4;
    const bool selection = entry->IsSelected() && right > left;
    if (!selection && std::fmod(Time::RealNow(), 1.0) > 0.6)
        return;
    const Vec2 reach(caretWidth, layout.fontSize * Font::LineHeight / 2);
    const Vec2 shift(label->Object().LocalPosition());
    const Rect mark{Vec2(selection ? left - reach.x : right, box.Center().y - reach.y) + shift,
                    Vec2(right, box.Center().y) + reach + shift};
    painter.Draw(Polygon::Quad(mark, painter.Solid(), label->Tint().WithAlpha(selection ? 0.2f : 1)), state);
}

void TextField::Update()
{
    if (!entry)
        return;
    if (entry->IsActive()) {
        if (label)
            label->SetText(entry->Text());
        return;
    }
    const auto ended = std::exchange(entry, nullptr);
    const bool done = ended->Status() == TextEntry::State::Done;
    SetText(done ? ended->Text() : text);
    done ? onSubmit(text) : onCancel();
}

void TextField::OnDisable()
{
    if (const auto ended = std::exchange(entry, nullptr))
        ended->Cancel();
    SetText(text);
}

} // namespace Reelmoor
