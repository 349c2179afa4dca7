/*
 * Declares an ad service that keeps one Slot per ad format, with that format's listeners, unit id
 * and load state. The countdown and the format of a full-screen ad belong to the service as a
 * whole. It asks to run in Phase::Services, the phase in which Replies delivers answers too.
 */
#pragma once

#include "engine/base/Signal.h"
#include "platform/IAdService.h"
#include "platform/local/IServiceCards.h"
#include "platform/local/LocalSettings.h"

namespace Reelmoor {

// Ads are cards of the game's own. A full-screen one holds the game still, counts down and closes itself,
// paying if it is rewarded, unless the player closes it first.
class LocalAds : public IAdService {
public:
    explicit LocalAds(LocalAdSettings settings) : settings(std::move(settings)) {}

    void Initialize(const std::string& sdkKey, Action onInitialized) override;
    void OpenTestScreen() override;
    void Subscribe(AdsType format, Callback<AdEvent, const AdInfo&> listener) override;

    void Load(AdsType format, const std::string& unitId) override;
    bool IsReady(AdsType format) const override;
    void ShowFullScreen(AdsType format, const std::string& placement) override;

    void Create(AdsType format, const std::string& unitId, AdPosition position) override;
    void Move(AdsType format, AdPosition position) override;
    void SetShown(AdsType format, bool shown) override;
    void SetBannerExtraParameter(const std::string& name, const std::string& value) override;
    void SetBannerBackground(Color color) override;

    std::string PlatformName() const override { return "LocalAds"; }
    std::string CountryCode() const override { return settings.country; }
    Vec2 ScreenPixels() const override;
    // The screen's height measured against LocalScreenHeight: a screen twice as tall gives 2. The
    // width plays no part.
    float ScreenDensity() const override { return ScreenPixels().y / LocalScreenHeight; }

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Services}; }

private:
    struct Slot {
        Signal<AdEvent, const AdInfo&> listeners;
        std::string unitId;
        bool loaded = false;
        // For the banner and the rectangle.
        PlacedAdLook look;
        bool wanted = false, onScreen = false;
    };

    void Report(AdsType format, AdEvent event);
    Action ClickReporter(AdsType format);
    void RefreshPlaced(AdsType format);
    void CloseFullScreen(bool watchedToEnd);

    LocalAdSettings settings;
    // A std::map keeps its elements in place, so a reference to one Slot stays good while slots
    // for other formats are added.
    std::map<AdsType, Slot> slots;
    // One optional for the whole service, so at most one full-screen format can be recorded at a
    // time.
    std::optional<AdsType> playing;
    float secondsLeft = 0;
};

} // namespace Reelmoor
