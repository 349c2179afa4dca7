#pragma once

namespace Reelmoor {

class SceneObject;
struct ServiceSettings;

// Adds the service singletons to the scene, after the services themselves are installed. Returns the object
// of the remote-configuration manager, switched off: the boot sequence chooses when it starts.
SceneObject& AddServiceObjects(const ServiceSettings& settings);

} // namespace Reelmoor
