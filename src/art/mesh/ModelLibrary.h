#pragma once

#include "art/mesh/Model.h"

#include <map>

namespace Reelmoor {

struct ModelOptions {
    std::map<std::string, Color> palette; // these win over the recipe's
    std::map<std::string, float> params;
    std::vector<std::string> joints; // what Vertex::joint counts in; left empty, joints are ignored
};

// A model is named by its recipe's path under assets/models, "fish/Crab", or is one part of a recipe,
// "people/hats:cap". A broken recipe throws a ContentError that names the file and the entry.
// Everything here is safe to call from any thread.
Model BuildModel(std::string_view name, const ModelOptions& options = {});

class ModelLibrary {
public:
    // Built at the first request and kept for as long as the program runs.
    static const Model& Get(std::string_view name);
    static bool Exists(std::string_view name);
    // The full names of the recipes directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

} // namespace Reelmoor
