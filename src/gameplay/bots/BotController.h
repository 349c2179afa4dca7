#pragma once

#include "core/random/WeightedRandomizer.h"
#include "core/ticks/TickableBehaviour.h"
#include "engine/math/Math.h"
#include "gameplay/bots/BotTypes.h"

namespace Reelmoor {

class BotAction;
class FishingPoint;
class FishingRod;
class FSMBotBehaviourController;
class Label;
class NavAgent;
class PlayerPreviewManager;
class RandomOutfitForBot;

// A fisherman who is only scenery. It walks to a free spot, casts a few times and sells, and may rest or buy
// a rod before it starts again. This class walks it and chooses what comes next; BotAction holds its state.
class BotController : public TickableBehaviour {
public:
    BotController();

    // Starts its first cycle and activates it. It must be in GameController::botDicts by then.
    void SetInfo();
    // Back to idle, with nothing pending and no spot reserved.
    void OnReset();
    void SetStartFSM();
    void SetPathAgentStartInfo();
    void OnTickableUpdated(float dt) override;

    void MoveDestination();
    virtual void MoveTo(Vec3 destination);
    void StartMove();
    void StopMove();
    void SetCanMove(bool canMove);
    void CheckReachedDestination();
    void OnTargetReached();
    void FaceWater();

    // These three choose the destination.
    void GetFishingPoint();
    void RandomPositionSellFish();
    void RandomPositionBuyFishingRod();
    void RemoveIndexFishingPoint();

    // Each of these waits, then goes on to the next state.
    void StartCycle();
    void SetSellFishComeplete();
    void SetBuyFishingRodComplete();
    void SetRelaxingComplete();

    BotType _botType = BotType::Bot1;
    Ref<BotAction> _botAction;
    Ref<NavAgent> _pathAgent;
    Ref<Reelmoor::FSMBotBehaviourController> FSMBotBehaviourController;
    Ref<PlayerPreviewManager> botPreviewManager;
    Ref<RandomOutfitForBot> _randomOutfitForBot;
    Ref<FishingRod> fishingRod;
    Ref<SceneObject> _nameGo; // a world canvas, which faces the camera by itself
    Ref<Label> name;

    Vec3 _destinationTrans; // zero for none
    bool _isOnDestination = false;
    Ref<FishingPoint> _fishingPoint; // reserved until the sale
    int _fishingPointIndex = 0;

private:
    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;
    Routine IeSetInfo();
    Routine SettleIn();
    void WaitWholeSeconds(int fewest, int most, std::function<void()> then);
    void ChooseAfterSale();

    WeightedRandomizer<BotState> _weightedRandomizerBot{3}, _weightedRandomizerBotStart{2};
    RoutineHandle cycleStart;
};

} // namespace Reelmoor
