#include "engine/render/Snapshot.h"

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/DrawList.h"

namespace Reelmoor {
namespace {

// Far enough apart to hold the mesh, and no farther, so that a tiny model keeps its depth precision.
void FitClipPlanes(View& view, const Bounds& bounds)
{
    const float distance = glm::distance(view.position, bounds.Center()), radius = glm::length(bounds.Size()) / 2;
    view.farClip = 2 * (distance + radius) + 1;
    view.nearClip = std::max((distance - radius) / 2, view.farClip / 5000);
}

} // namespace

Bitmap Snapshot(const MeshData& data, View view, const SnapshotSettings& settings)
{
    const Mesh mesh(data);
    const Material material;
    view.aspect = float(settings.width) / float(settings.height);
    FitClipPlanes(view, mesh.LocalBounds());

    DrawList list{.view = view, .meshes = {{&mesh, {}, &material}}};
    if (!settings.outdoors) {
        list.background = settings.background;
        list.UseStudioLighting();
    }
    Framebuffer buffer(settings.width * settings.supersample, settings.height * settings.supersample);
    {
        const Framebuffer::Binding binding(buffer);
        list.Draw();
    }
    return buffer.Read().Resized(settings.width, settings.height);
}

View FrameMesh(const MeshData& mesh, Vec3 towardsViewer, float aspect, float fill, float fieldOfView)
{
    View view = View::Looking(towardsViewer, {}, fieldOfView);
    view.aspect = aspect;
    if (mesh.vertices.empty())
        return view;

    // Each side of the picture is a plane through the eye. Push all four against the mesh and see where they meet.
    const Vec2 slope = Vec2(aspect, 1) * (fill * std::tan(glm::radians(fieldOfView) / 2));
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 local = glm::conjugate(view.rotation) * vertex.position;
        low = glm::min(low, Vec2(local) + slope * local.z);
        high = glm::max(high, Vec2(local) - slope * local.z);
    }
    const Vec2 depth = (low - high) / (2.f * slope);
    view.position = view.rotation * Vec3((low + high) / 2.f, std::min(depth.x, depth.y));
    return view;
}

} // namespace Reelmoor
