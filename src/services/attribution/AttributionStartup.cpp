#include "services/attribution/AttributionStartup.h"

#include "engine/base/Log.h"
#include "platform/IAttributionService.h"

namespace Reelmoor {

void AttributionStartup::Start()
{
    IAttributionService& service = Service<IAttributionService>();
    // The service owns the callbacks, because its answers may come after the loading scene is gone.
    const AttributionConfig config{
        .logEnabled = false,
        .onAttribution = {service, [](int code) { Log::Info("Attribution code: {}", code); }},
        .onInitialized = {service, [](int code) { Log::Info("Attribution initialised with code: {}", code); }},
    };
    service.PreInitialize(AppKey);
    service.Initialize(AppKey, config);
}

} // namespace Reelmoor
