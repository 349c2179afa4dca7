/*
 * Registers the template that bots are made from and equips each island with the places they use.
 * A bot carries its controller, actions, state machine and navigation on the root, with a boy and
 * a girl model under one child. Both models are wired into the preview and outfit components, so
 * that either can be dressed without building a new person.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/NameTag.h"
#include "art/characters/Person.h"
#include "core/utils/TransformExtensions.h"
#include "data/SceneContract.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/Pool.h"
#include "gameplay/bots/BotAnimation.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/bots/FSMBotBehaviourController.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/player/LaggingTurn.h"
#include "shop/outfits/PlayerPreviewManager.h"

namespace Reelmoor {
namespace {

Person& AddModel(SceneObject& models, BodyType body, BotController& bot)
{
    Person& person = Person::AddTo(models.AddChild(std::string(EnumName(body))), Look::Of(body), PersonRole::Bot);
    // Each model has its own animation component, and both point back to the one controller.
    person.Object().Add<BotAnimation>()._botController = bot;
    return person;
}

void AddName(BotController& bot)
{
    constexpr float height = 2.7f, sight = 30;
    bot._nameGo = TransformExtensions::AddPoint(bot.Object(), "NameTag", axis::Up * height);
    // Must come before the draw distance is set, which needs the tag's WorldCanvas to be there.
    bot.name = AddNameTag(*bot._nameGo);
    bot._nameGo->Add<CameraFoward>();
    bot._nameGo->Get<WorldCanvas>().drawDistance = sight;
}

void BuildBot(SceneObject& object)
{
    constexpr float turnRate = 14;
    object.SetLayer(layers::Bot);
    auto& bot = object.Add<BotController>();
    object.Add<BotAction>();
    object.Add<FSMBotBehaviourController>();
    object.Add<NavAgent>();
    AddName(bot);

    SceneObject& models = object.AddChild("Models");
    // On the models' parent, so that both bodies trail a turn alike while the root and its name
    // tag do not.
    models.Add<LaggingTurn>(turnRate);
    const Person &boy = AddModel(models, BodyType::Boy, bot), &girl = AddModel(models, BodyType::Girl, bot);
    bot.botPreviewManager = object.Add<PlayerPreviewManager>();
    bot.botPreviewManager->boyModel = boy.Object();
    bot.botPreviewManager->girlModel = girl.Object();
    auto& outfit = object.Add<RandomOutfitForBot>();
    outfit.botController = bot;
    // Animator and rod hand go in as a pair for each body; mixing them would put the rod in the
    // hand of the other model.
    outfit.boyAnimator = boy.animator;
    outfit.boyRodHolder = boy.rodHand;
    outfit.girlAnimator = girl.animator;
    outfit.girlRodHolder = girl.rodHand;
    bot._randomOutfitForBot = outfit;
}

} // namespace

void AddBots(GameSceneParts& scene)
{
    scene.pool.botTemplate = Template("Bot", BuildBot);
    for (const IslandPlaces& island : scene.world.islands) {
        island.lookup->Add<PointMapManager>();
        island.lookup->Add<BoxShopBot>();
        island.startPoints->Add<BotStartPoint>();
        island.fishingPoints->Add<FishingPointManager>();
        // Every child counts as a fishing spot, so nothing else may be put under fishingPoints
        // before this runs.
        for (SceneObject* spot : island.fishingPoints->Children())
            spot->Add<FishingPoint>();
    }
}

} // namespace Reelmoor
