#pragma once
// What rage mode does on the road, from RageModeEnter to RageModeExit (RageBarController decides
// when; the debug keys may too). The hero glows in the rainbow material and runs faster, the wind
// blows around him, every mob takes his colour, and mobs and gems near him are pulled in and
// collected (magnet_pull.h).
//
// At construction the controller adds its speed factor (1) to GameModel.HeroSpeedMultipliers and
// makes the rainbow material from RageSettings.RainbowMaterial. Events heard, in this order:
//
//   RageModeEnter      every mob in the hero's colour (as its rage colour), the hero's colour
//                      change effect, the wind, the rainbow material, the speed factor
//                      HeroSpeedMultiplier
//   RageModeExit       every mob back to its own colour; a mob that is not being collected goes
//                      back to its place and, standing at most ExitColorDistance ahead of the
//                      hero, keeps his colour as its rage colour. Then the wind stops, the hero
//                      takes his own material back and plays his colour change effect, and the
//                      speed factor eases from SpeedDamping to 1 over SpeedDampingDuration
//                      seconds of game time
//   PainterReached     in rage mode: every mob in the painter's colour
//   LevelRestart, LevelLoaded  out of rage mode: the sequences stop, the speed factor 1, the
//                      wind stopped
//
// Every late tick in rage mode, with s the hero's scale and the target (0, 0, s × MagnetOffsetZ)
// ahead of GameModel.HeroPosition: the rainbow material's "_Scale" = s; every mob not collected,
// then every gem not collected, with its index in its list as the seed, is pulled and, when
// near enough, collected as if the hero touched it (MobView / GemView RageCollect); the wind's
// object goes to the camera pointer's height and the target's depth, at scale s.

#include <memory>
#include <vector>

#include "framework/core/controller.h"
#include "framework/values/float_value.h"
#include "game/finale/rage/rage_settings.h"
#include "game/finale/rage/rage_view.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/gems/gem_view.h"
#include "platform/render/material.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Gameplay {

class RageController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(RageController, Tavix::Essence::Controller<>)

public:
    /// Everything must outlive the controller (the views may go first when the scene is torn
    /// down).
    RageController(Views::Gameplay::RageView& view, Views::Gameplay::HeroView& heroView,
                   std::vector<Views::Gameplay::MobView*>& mobs, std::vector<Views::Gameplay::GemView*>& gems,
                   Models::GameModel& model, const Configs::RageSettings& settings,
                   const Services::ColorUtil& colorUtil);

    /// True from RageModeEnter to RageModeExit (or the next reset).
    bool IsRaging() const { return _isRaging; }
    /// The hero's material in rage mode.
    const std::shared_ptr<Platform::Material>& RainbowMaterial() const { return _rainbowMaterial; }
    float SpeedMultiplier() const { return _speedMultiplier->Value; }

protected:
    void OnLateUpdate(float deltaTime) override;

private:
    void OnRageModeEnter();
    void OnRageModeExit();
    void OnPainterReached(const Constants::ColorType& color);
    void Reset();
    /// Every mob in `color`, as its rage colour.
    void PaintMobs(Constants::ColorType color);

    Views::Gameplay::RageView& _view;
    Views::Gameplay::HeroView& _heroView;
    std::vector<Views::Gameplay::MobView*>& _mobs;
    std::vector<Views::Gameplay::GemView*>& _gems;
    Models::GameModel& _model;
    const Configs::RageSettings& _settings;
    const Services::ColorUtil& _colorUtil;
    std::shared_ptr<Plugins::Tavix::DataTypes::FloatValue> _speedMultiplier;
    std::shared_ptr<Platform::Material> _rainbowMaterial;
    Platform::PropertyId _scaleProperty;
    bool _isRaging = false;
};

} // namespace Game::Controllers::Gameplay
