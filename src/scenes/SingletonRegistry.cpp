/*
 * Enters each singleton type in one assembly of the reflection registry, under a name that code
 * can look up at run time. Each gets an "enabled" property, and a few also expose a field.
 */
#include "scenes/SingletonRegistry.h"

#include "core/reflection/ReflectionUtils.h"
#include "core/ticks/TickManager.h"
#include "data/GameManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/hud/ParticleImageController.h"
#include "gameplay/sound/SoundManager.h"
#include "services/NotificationManager.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/review/AppReviewManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {
namespace {

// Returns the type's entry, so that the caller can chain the fields that only this type has.
template <class T>
TypeInfo& Enter(Assembly& game)
{
    return game.AddSingleton<T>(game.ShortName()).Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

} // namespace

void RegisterSingletons()
{
    Assembly& game = ReflectionUtils::AddAssembly("Reelmoor, Version=1.0.0");
    Enter<TrackingManager>(game);
    // The field's name is a plain string, so renaming the member does not change it. Whoever looks
    // it up must use the same spelling.
    Enter<RemoteConfigManager>(game).Field("isFetchSuccess", &RemoteConfigManager::isFetchSuccess);
    Enter<TickManager>(game);
    Enter<GameManager>(game);
    Enter<AdManager>(game);
    Enter<SoundManager>(game);
    Enter<UIManager>(game);
    Enter<AppReviewManager>(game);
    Enter<NotificationManager>(game);
    Enter<GameController>(game).Field("Map", &GameController::Map);
    Enter<ParticleImageController>(game);
    Enter<FollowPlayer>(game).Field("speedRotate", &FollowPlayer::speedRotate);
}

} // namespace Reelmoor
