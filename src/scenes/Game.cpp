#include "scenes/Game.h"

#include "art/characters/PersonSprites.h"
#include "art/items/ItemIcons.h"
#include "art/world/World.h"
#include "art/world/WorldIcons.h"
#include "core/ticks/TickManager.h"
#include "data/GameManager.h"
#include "engine/device/Cores.h"
#include "engine/device/Device.h"
#include "engine/device/HeapTrim.h"
#include "engine/storage/Prefs.h"
#include "gameplay/sound/SoundManager.h"
#include "platform/local/LocalServices.h"
#include "scenes/GameScene.h"
#include "scenes/SingletonRegistry.h"
#include "scenes/cards/ServiceCards.h"
#include "scenes/loading/LoadingScene.h"
#include "services/ServiceObjects.h"
#include "services/ServiceSettings.h"

namespace Reelmoor {

namespace {

// Apart from the loading screen, everything here outlives the scene.
void BuildStartUpScene(const ServiceSettings& services)
{
    SceneObject& remoteConfigManager = AddServiceObjects(services);
    SceneObject::Create("TickManager").Add<TickManager>();
    SceneObject::Create("GameManager").Add<GameManager>();
    SoundManager::Create();

    auto& loading = SceneObject::Create("LoadingScene").Add<LoadingScene>();
    loading.remoteConfigManager = remoteConfigManager;
    loading.listWarmUp = GameSceneWarmUp;
    // Any sooner, the workers would hold up the first picture. The driver's start-up code, read in with it, is
    // handed back here rather than when the window opens, where the wait would hold up the loading screen. By now
    // the driver's threads have all begun, and one of them may have put itself on every core.
    loading.onFirstFrameDone = {loading, [] {
                                    device::ClearGameCore();
                                    device::ReturnFreedMemory();
                                    StartWorldBake();
                                    StartModellingItems();
                                }};
    BuildLoadingLayout(loading);
}

} // namespace

void StartGame(const GameOptions& options)
{
    const ServiceSettings services = ServiceSettings::Load(options.servicesFile);
    if (!options.saveFolder.empty())
        Prefs::Open(options.saveFolder);
    InstallLocalServices(services.local, options.saveFolder);
    Runtime::Install<IServiceCards>(std::make_unique<ServiceCards>());
    RegisterSingletons();
    Runtime::Get<HeapTrim>();
    RegisterItemIcons();
    RegisterPersonSprites();
    RegisterWorldIcons();

    Scene& scene = Scene::Current();
    scene.Register(LoadingSceneIndex, [services] { BuildStartUpScene(services); });
    scene.Register(GameSceneIndex, BuildGameScene);
    scene.LoadNow(LoadingSceneIndex);
}

} // namespace Reelmoor
