#pragma once

#include "engine/base/Signal.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class Label;

// One line that the player edits in place after tapping it.
class TextField final : public Widget, public IPointerListener {
public:
    Signal<const std::string&> onSubmit;
    Signal<> onCancel;
    int characterLimit = TextEntry::DefaultLimit;

    // On a direct child.
    void SetLabel(Label& value);
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    std::shared_ptr<TextEntry> BeginEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }
    void Paint(Painter& painter, const DrawState& state) const override;

private:
    void Update() override;
    void OnDisable() override;

    Ref<Label> label;
    std::string text;
    std::shared_ptr<TextEntry> entry;
};

} // namespace Reelmoor
