/*
 * Builds the touchable nodes as small trees of objects: a group carries the control's component,
 * and its faces, words and pictures are children of it. The builders record those children by role
 * with Parts::Assign, and the returned handle finds them there, so a call such as tab.Selected()
 * works only once the role is assigned. Faces are made before the words on them, because later
 * children cover earlier ones.
 */
#include "art/theme/IconAndText.h"
#include "engine/ui/Slider.h"

namespace Reelmoor::theme {

// NodeBase's buttons, tabs, switches and sliders.

namespace {

// A raised face is off centre: its lip and shadow take the foot of the sprite.
constexpr Insets onRaisedFace{22, 12, 22, 26};

// The component sits on the group and not on the face, so a caller can shrink the face, as
// CloseButton does, without making the control itself smaller.
template <class Control>
Node Raised(const NodeBase& parent, std::string name, Vec2 size, const Sprite& face)
{
    const Node control = parent.Group(std::move(name)).Size(size);
    control.Add<Control>();
    Parts::Assign(control, "Face", control.Image(face).Named("Face"));
    return control;
}

template <class Control>
Node TabOf(const NodeBase& parent, std::string name, std::string words, Sprite icon)
{
    const Node tab = Raised<Control>(parent, std::move(name), {260, TouchSize}, ButtonSprite(Navy));
    // Made after the plain face and before the words, so it hides the first and stays under the
    // second.
    Parts::Assign(tab, "Selected", tab.Image(ButtonSprite(Yellow)).Named("Selected"));
    IconAndText::Build(tab, onRaisedFace, std::move(icon), std::move(words), text::Value);
    return tab;
}

} // namespace

ButtonNode NodeBase::Button(std::string name, Tone tone, std::string words, Sprite icon) const
{
    const Node button = Raised<Reelmoor::Button>(*this, std::move(name), {340, 130}, ButtonSprite(tone));
    IconAndText::Build(button, onRaisedFace, std::move(icon), std::move(words),
                       tone == Cream ? text::Strong : text::Heading);
    return button;
}

ButtonNode NodeBase::AdButton(std::string name, std::string words) const
{
    return Button(std::move(name), Yellow, std::move(words), "icons/ad");
}

ButtonNode NodeBase::RoundButton(std::string name, Sprite icon, std::string caption, Tone tone) const
{
    const Node button = Raised<Reelmoor::Button>(*this, std::move(name), Vec2(130), DiscSprite(tone));
    // Both spans are 0.72, so the picture stays square, 93.6 on a disc of 130, with its centre
    // raised to 0.54 of the height.
    Parts::Assign(button, "Picture", button.Icon(std::move(icon)).Stretch({0.14f, 0.18f}, {0.86f, 0.9f}));
    // The negative insets hang the caption 16 below the disc and 18 past each side.
    Parts::Assign(button, "Text", button.Label(std::move(caption), text::Caption).Bottom(44, -16, -18));
    return button;
}

ButtonNode NodeBase::CloseButton(std::string name) const
{
    const ButtonNode button =
        RoundButton(std::move(name), "icons/close", {}, Red).At(anchors::TopRight, {26, 30}, Vec2(TouchSize));
    // The control stays 120 across while its disc is drawn at 108; the margins below leave the
    // cross 62 x 62.
    button.Face().Fill(6);
    button.Picture().Fill({29, 25, 29, 33});
    return button.Dismisses();
}

ButtonNode NodeBase::Tab(std::string name, std::string words, Sprite icon) const
{
    return TabOf<Reelmoor::Button>(*this, std::move(name), std::move(words), std::move(icon));
}

ToggleNode NodeBase::ToggleTab(std::string name, std::string words, Sprite icon) const
{
    const ToggleNode tab = TabOf<Toggle>(*this, std::move(name), std::move(words), std::move(icon));
    // The plain face is not handed over: it stays on beneath the selected one.
    tab->SetFaces(&tab.Selected().Object());
    return tab;
}

ToggleNode NodeBase::Switch(std::string name) const
{
    const Node control = Group(std::move(name)).Size({220, TouchSize});
    // Makes a whole track for one state. With the knob at the left, x = 0, the word goes to 1 - 0,
    // the right end, 16 in from it.
    const auto face = [&](std::string_view role, Tone tone, const char* word, Vec2 knobEnd) {
        const Node track = control.Panel(frames::Pill, Ink).Named(word).Fill({0, 20});
        ImageNode(track)->borderScale = 1.3f;
        // FillSprite answers Grey with the blue fill, so the off track is a white pill with a tint
        // instead.
        track.Image(tone == Green ? FillSprite(tone) : frames::Pill, tone == Green ? Color{} : Color::Rgb(0x7D8FAE))
            .Fill(5)
            ->borderScale = tone == Green ? 1.8f : 1.1f;
        track.Label(word, text::Caption).At(1.f - knobEnd, {knobEnd.x > 0 ? 16 : -16, 0}, {104, 60});
        track.Icon(DiscSprite(Cream), 100).At(knobEnd, {0, -2});
        Parts::Assign(control, role, track);
        return &track.Object();
    };
    SceneObject* off = face("Face", Grey, "OFF", anchors::Left);
    control.Add<Toggle>().SetFaces(face("Selected", Green, "ON", anchors::Right), off);
    return control;
}

BarNode NodeBase::Slider(std::string name, Tone tone) const
{
    const Node control = Group(std::move(name)).Size({520, TouchSize});
    // Both anchors lie on the middle line, so 24 beyond it each way gives a height of 48.
    const BarNode bar = control.Bar(tone).Stretch(anchors::Left, anchors::Right, {0, -24});
    // The bar holds these roles on its own object; the returned handle looks on the control, so
    // they are assigned again.
    Parts::Assign(control, "Picture", bar.Filling());
    Parts::Assign(control, "Text", bar.Text());
    const ImageNode knob = control.Icon(DiscSprite(Cream), 88);
    control.Add<Reelmoor::Slider>().SetParts(bar.Filling().operator->(), &knob.Rectangle());
    return control;
}

ButtonNode NodeBase::Clickable(std::string name) const
{
    Object().GetOrAdd<Reelmoor::Button>().pressedScale = 0.96f;
    // The old name has to be read before SetName replaces it. Roles already assigned to this
    // object, such as a slot's Picture, still work through the returned handle.
    Object().AddAlias(Object().Name());
    Object().SetName(std::move(name));
    return *this;
}

} // namespace Reelmoor::theme
