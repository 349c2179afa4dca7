/*
 * Builds the joystick, the HUD's panels and the emitters that fly cups, coins, gems and prizes to
 * their places on the screen. The panels are stored on the UI manager as they are made. The
 * fly-ins come last, because they read the gameplay and money panels to find their targets.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/hud/FlyInSight.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "gameplay/hud/NetworkErrorPanel.h"
#include "gameplay/hud/ParticleImageController.h"
#include "gameplay/hud/RateUsPanel.h"
#include "gameplay/hud/SaveNotice.h"
#include "gameplay/hud/SettingPanel.h"
#include "rewards/levelup/UILevelUp.h"

namespace Reelmoor {
namespace {

using namespace theme;

// Not a part of the HUD: some screens hide that and leave the player free to walk away.
Joystick& AddJoystick(const NodeBase& canvas)
{
    // The touch area covers 35% of the width and 55% of the height from the corner at {0, 0}, so a
    // thumb need not land on the 290-unit base.
    const Node area = canvas.Group("joystick").Stretch({0, 0}, {0.35f, 0.55f});
    const ImageNode base = area.Icon("icons/joystick_base").Named("Base");
    base.Rectangle().Pin(anchors::BottomLeft, {225, 235}, Vec2(290));
    auto& joystick = area.Add<Joystick>();
    joystick.base = base;
    joystick.knob = base.Icon("icons/joystick_knob", 140).Named("Knob");
    return joystick;
}

// Makes a small node in the middle of the layer whose particles are drawn to the target. Settings
// that are not changed here or by the caller keep the defaults of ParticleImage.
ParticleImage& AddEmitter(const NodeBase& layer, std::string name, Ref<RectTransform> target, Sprite sprite)
{
    auto& emitter = layer.Group(std::move(name)).At(anchors::Center, {}, Vec2(10)).Add<ParticleImage>();
    emitter.attractor = target;
    emitter.SetSprite(std::move(sprite));
    return emitter;
}

// A burst of one: the prize itself.
ParticleImage& AddItemEmitter(const NodeBase& layer, std::string name, Ref<RectTransform> target)
{
    // Starts without a sprite, since which prize will fly is not known yet.
    ParticleImage& emitter = AddEmitter(layer, std::move(name), target, {});
    emitter.count = 1;
    emitter.size = 280;
    emitter.spread = 60;
    emitter.lifetime = 1.2f;
    return emitter;
}

void AddFlyIns(GameSceneParts& scene)
{
    UIManager& ui = scene.ui;
    const GameplayPanel& hud = *ui.gameplayPanel;
    const Node layer = Node(ui.Object()).Group("FlyIns");
    // A canvas of its own, so the flying icons are sorted by the Effects layer and not among the
    // panels.
    layer.Add<Canvas>(panel_layers::Effects);
    layer.Add<FlyInSight>().counters = ui.moneyPanel;

    // Aims at the parents of the labels and of the red mark, not at these themselves. The targets
    // thus depend on the nesting in the gameplay layout: putting rank, txtValue or
    // _redNotifyPlayerInfo under another parent moves the end of the flight too.
    const Node cup(*hud.rank->Object().Parent()), bag(*hud.txtValue->Object().Parent());
    const Node outfits(*hud._redNotifyPlayerInfo->Parent());
    ui.particleImageCupAttactionn = AddEmitter(layer, "CupFlyIn", cup, "icons/cup");
    ui.particleImageCupAttactionn->count = 6;
    ui.particleImageDollaAttactionn = AddEmitter(layer, "GoldFlyIn", ui.moneyPanel->goldIcon, "icons/coin");
    ui.particleImageDiamonAttactionn = AddEmitter(layer, "GemFlyIn", ui.moneyPanel->gemIcon, "icons/gem");
    // Boats, rods and pets all fly to the bag. Outfits have a target of their own.
    ui.particleImageBoatAttactionn = AddItemEmitter(layer, "BoatFlyIn", bag);
    ui.particleImageRodAttactionn = AddItemEmitter(layer, "RodFlyIn", bag);
    ui.particleImagePetAttaction = AddItemEmitter(layer, "PetFlyIn", bag);
    ui.particleImageOutfitAttactionn = AddItemEmitter(layer, "OutfitFlyIn", outfits);
    scene.AddManager<ParticleImageController>();
}

} // namespace

void AddHud(GameSceneParts& scene)
{
    UIManager& ui = scene.ui;
    // Added before the panels, so among its siblings it lies behind them and a control that
    // overlaps its area comes first.
    ui.joystick = AddJoystick(ui.Object());
    ui.gameplayPanel = scene.AddPanel(BuildGameplayLayout);
    ui.moneyPanel = scene.AddPanel(BuildMoneyLayout);
    ui.levelUpPanel = scene.AddPanel(BuildLevelUpLayout);
    ui.settingPanel = scene.AddPanel(BuildSettingLayout);
    ui.rateUsPanel = scene.AddPanel(BuildRateUsLayout);
    ui.networkErrorPanel = scene.AddPanel(BuildNetworkErrorLayout);
    ui.saveNotice = scene.AddPanel(BuildSaveNoticeLayout);
    AddFlyIns(scene);
}

} // namespace Reelmoor
