/*
 * Fills an island with bots, one after another, and takes them away again. SpawnBot clears the old
 * bots and starts a routine that first points the shared place fields at the current map's
 * objects, then takes bots from the pool. The bots read those fields through GameController
 * whenever they need a destination, so the fields must be set before the first bot appears.
 */
#include "gameplay/GameController.h"

#include "data/GameData.h"
#include "data/Rivals.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "gameplay/Pool.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/bots/RandomOutfitForBot.h"

namespace Reelmoor {
namespace {

Vec3 RandomPointIn(const BoxCollider& box)
{
    const Bounds bounds = box.WorldBounds();
    const float x = Random::Range(bounds.min.x, bounds.max.x), z = Random::Range(bounds.min.z, bounds.max.z);
    return {x, box.Object().Position().y, z};
}

void Introduce(BotController& bot, const std::string& name)
{
    // Kept inactive while it is reset; SetInfo activates it at its end.
    bot.Object().SetActive(false);
    bot.SetInfo();
    bot.name->SetText(name);
    bot.Object().SetName("Bot:" + name);
    bot._randomOutfitForBot->SetInfo();
}

} // namespace

void GameController::SpawnBot()
{
    // Comes before the routine changes fishingPointManager, so that the old bots give their spots
    // back to the manager that lent them.
    ClearAllBots();
    crtSpawnBot = StartRoutine(IeSpawnBot());
}

Routine GameController::IeSpawnBot()
{
    constexpr float untilLinks = 0.5f, untilFirstBot = 2, betweenBots = 3;
    co_await EndOfFrame();
    SetActiveAStar(Map);
    fishingPointManager = _pointMapManagerDicts.at(Map)->fishingPointManager;
    _botStartPoint = _pointMapManagerDicts.at(Map)->_botStartPoint;
    boxArea = _boxShopBotDicts.at(Map)->boxArea;
    fishingRodBoxArea = _boxShopBotDicts.at(Map)->fishingRodBoxArea;

    co_await Seconds(untilLinks);
    for (SceneObject* link : _dropAndJumpLinkDicts[Map])
        link->SetActive(true);
    // A negative count would turn into an enormous size.
    botDicts.reserve(std::size_t(std::max(Tables().gameConfig.botCount, 0)));

    co_await Seconds(untilFirstBot);
    for (int i = 0; i < botsPerIsland; ++i) {
        BotController* bot = ThePool().InstantiateBot(BotType::Bot1, _botStartPoint->SetRandomStartPoint());
        // A failed clone uses up its turn without a wait, and the island gets one bot fewer.
        if (!bot)
            continue;
        // Registered before SetInfo, because the state actions look their bot up here by the
        // object's ID.
        botDicts[bot->Object().Id()] = bot;
        Introduce(*bot, GetRandomBotName());
        co_await Seconds(betweenBots);
    }
}

void GameController::ClearAllBots()
{
    // Stopped first, or the routine could go on adding bots to the emptied map.
    crtSpawnBot.Stop();
    for (const auto& [id, bot] : std::exchange(botDicts, {})) {
        if (bot) {
            bot->OnReset();
            ThePool().DestroyBot(BotType::Bot1, &bot->Object());
        }
    }
}

std::string GameController::GetRandomBotName() const
{
    return RandomRivalName();
}

Vec3 GameController::GetRandomPositionInBox() const
{
    return RandomPointIn(*boxArea);
}

Vec3 GameController::GetRandomPositionInFishingRodBox() const
{
    return RandomPointIn(*fishingRodBoxArea);
}

} // namespace Reelmoor
