/*
 * Gathers depth charts, turns them into one shore texture when first submitted, and hands the draw
 * list that texture with the colours and water level. Adding a chart or a map drops the texture,
 * so the next submission builds it again.
 */
#include "engine/render/Sea.h"

#include "engine/render/gl/Texture.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/ShoreMap.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

Sea::Sea() = default;
Sea::~Sea() = default;

void Sea::AddChart(SeaChart chart)
{
    // Checked before anything is stored, so a chart that throws leaves the sea as it was.
    if (chart.columns < 2 || chart.rows < 2 || chart.spacing <= 0 ||
        chart.depths.size() != std::size_t(chart.columns) * chart.rows)
        throw std::invalid_argument("a sea chart's depths do not fill its grid");
    charts.push_back(std::move(chart));
    shores.reset();
}

void Sea::UseShoreMap(std::unique_ptr<const ShoreMap> map)
{
    madeMap = std::move(map);
    shores.reset();
}

Bounds Sea::WorldBounds() const
{
    constexpr float endless = 1e5f;
    return Bounds::Around(Object().Position(), {endless, 0, endless});
}

void Sea::Submit(DrawList& list)
{
    if (!shores) {
        // A map made ahead is moved out and used once; a later rebuild works from the charts.
        const std::unique_ptr<const ShoreMap> map =
            madeMap ? std::move(madeMap) : std::make_unique<const ShoreMap>(charts);
        shores = std::make_unique<Texture>(map->picture, TextureOptions{.premultiply = false});
        shoresArea = {map->corner, map->size};
    }
    list.sea = {Object().Position().y, shallow, middle, deep, shores.get(), shoresArea};
}

} // namespace Reelmoor
