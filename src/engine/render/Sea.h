#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Reelmoor {

class Texture;
struct ShoreMap;

// The water's depth in metres, negative on land, on a grid over the x-z plane.
struct SeaChart {
    Vec2 origin; // the world x and z of the first sample
    float spacing = 1;
    int columns = 0, rows = 0;
    std::vector<float> depths; // row after row; a row runs along +x
};

// Endless water at its object's height. It is clear and turquoise where a chart shows shallows, foams along
// their shores, and is opaque from OpenDepth down, as it is wherever there is no chart.
class Sea : public Renderer {
public:
    static constexpr float OpenDepth = 4.8f;

    Sea();
    ~Sea() override;

    Color shallow = Color::Rgb(0x52EBD8), middle = Color::Rgb(0x17BBDB), deep = Color::Rgb(0x1585DA);

    // Its border should lie in open water.
    void AddChart(SeaChart chart);
    // In place of the charts, their map made ahead, so that the first frame need not make it.
    void UseShoreMap(std::unique_ptr<const ShoreMap> map);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::vector<SeaChart> charts;
    std::unique_ptr<const ShoreMap> madeMap; // until it is on the graphics device
    std::unique_ptr<Texture> shores;
    Vec4 shoresArea;
};

} // namespace Reelmoor
