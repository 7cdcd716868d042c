/*
 * Heals the hero when the reward object is tapped or its button is pressed, and ends the wave once
 * the object has flown away. Both inputs meet in Heal, which decides whether the reward can still
 * be taken. A second class shows the button in the reward phase and hides it in the others.
 */
#include "battle_flow/stage_reward/stage_reward_select_controller.h"

#include "battle/param/combat_formulas.h"
#include "platform/core/texts.h"

namespace Game::StageReward::inline Controllers {

using Common::Character::ECharacterParams;
using Common::Sound::ESound;
using DamageText::EDamageType;
using WorldState::EWorldState;

namespace {

/// Of the hero's maximum health.
constexpr float HealShare = 0.2f;

}

StageRewardSelectController::StageRewardSelectController(
    Player::PlayerAttackCanvasView& tapArea, StageRewardButtonsCanvasView& buttons,
    WorldState::IWorldStateProxyController& world, const IStageRewardRaycastController& raycast,
    const IStageRewardStorage& storage, const Characters::ICharacterStorage& characters,
    DamageText::IDamageTextController& texts, Common::Sound::ISoundController& sound)
    : _world(world), _characters(characters), _texts(texts) {
  _subscriptions += tapArea.Button.OnClick.Subscribe([this, &raycast, &sound] {
    // The tap area is not tied to this phase, so taps in any other phase are dropped here.
    if (_world.CurrentState() != EWorldState::SelectReward) return;
    Heal(raycast.Raycast());
    sound.PlayClip(ESound::Heal_Point);
  });
  // Needs no ray, as the button stands for the heal object, which is looked up by its kind.
  _subscriptions += buttons.HealButton.OnClick.Subscribe(
      [this, &storage] { Heal(storage.GetStageRewardView(EStageRewardType::Heal)); });
}

void StageRewardSelectController::Heal(IStageRewardController* reward) {
  const Characters::ICharacter* hero = _characters.LivingPlayer();
  // The reward is null when the ray found none or the kind was never made. CanBeTaken turns false
  // once the flight starts, which keeps further taps from healing again while the phase is still
  // SelectReward.
  if (!reward || !reward->CanBeTaken() || !hero) return;
  auto& model = hero->Model();
  // A maximum of 250 gives 0.2 * 250 = 50, however much health is missing.
  const float amount = HealShare * model[ECharacterParams::MaxHp];
  _texts.ShowText(NumberText(amount), *hero, EDamageType::Heal);
  Param::AddWithin(model, ECharacterParams::Hp, ECharacterParams::MaxHp, amount);
  // The phase changes only after the flight, so the next one does not begin while the object is
  // still in view.
  reward->DoAction([this] { _world.SetWorldState(EWorldState::EndWave); });
}

// Acts on phase changes alone; the button's state is not set at construction.
StageRewardButtonsDisplayController::StageRewardButtonsDisplayController(StageRewardButtonsCanvasView& buttons,
                                                                         WorldState::IWorldStateProxyController& world)
    : _phaseChanged(world.OnWorldStateUpdate.Subscribe(
          [&buttons](EWorldState phase) { buttons.Object().SetActive(phase == EWorldState::SelectReward); })) {}

}
