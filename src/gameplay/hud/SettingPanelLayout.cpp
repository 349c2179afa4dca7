/*
 * Builds the settings popup with one volume row for music and one for effects. AddVolumeRow makes
 * a row and returns its parts, and BuildSettingLayout stores them in the matching panel fields,
 * which must be set before the panel draws its sliders.
 */
#include "gameplay/hud/SettingPanel.h"

#include "art/theme/Theme.h"

namespace Reelmoor {
namespace {

using namespace theme;

struct VolumeRow {
    Ref<RectTransform> track, handle;
    Ref<Image> fill;
    Ref<Toggle> toggle;
};

// The subject names the icon and the track's nodes, the title the label and the switch: "music"
// and "Music" give icons/music, musicBg and ChangeMusic. The switch calls flip on the panel.
VolumeRow AddVolumeRow(SettingPanel& panel, const NodeBase& list, const std::string& subject, std::string title,
                       void (SettingPanel::*flip)())
{
    const LayoutNode row = list.Panel().Height(170).Row(24).Padding({28, 0, 28, 8});
    row.Icon("icons/" + subject, 100);
    row.Label(title, text::Strong).Width(170).Align(anchors::Left);

    const Node track = row.Group(subject + "Bg").Size({440, TouchSize});
    // Goes on the node that becomes musicBg or soundBg, the same rectangle that OnPointerDown
    // tests a press against.
    track.Add<SettingSlider>(panel);
    const BarNode bar = track.Bar().Stretch(anchors::Left, anchors::Right, {0, -24});
    const ImageNode handle = track.Icon(DiscSprite(Cream), 84).Named(subject + "Handler");
    row.Group("Gap").Width(16);
    return {track, handle, bar.Filling().Named(subject + "Fill"), row.Switch("Change" + title).OnClick(panel, flip)};
}

} // namespace

void BuildSettingLayout(SettingPanel& panel)
{
    const WindowNode window = Popup(panel, "Settings", {1220, 700});
    window.CloseButton("Close").OnClick(panel, &SettingPanel::Close);
    // Both buttons run Close, as hiding alone would leave game time stopped.
    window.Footer().Button("Resume", Green, "Resume").OnClick(panel, &SettingPanel::Close);

    const LayoutNode list = window.Body().Stack(20);
    const VolumeRow music = AddVolumeRow(panel, list, "music", "Music", &SettingPanel::ChangeMusic);
    panel.musicBg = music.track;
    panel.musicHandler = music.handle;
    panel.musicFill = music.fill;
    panel.musicToggle = music.toggle;

    const VolumeRow sound = AddVolumeRow(panel, list, "sound", "Sound", &SettingPanel::ChangeSound);
    panel.soundBg = sound.track;
    panel.soundHandler = sound.handle;
    panel.soundFill = sound.fill;
    panel.soundToggle = sound.toggle;
}

} // namespace Reelmoor
