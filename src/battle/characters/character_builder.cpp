/*
 * Turns a CharacterOrder into a fighter that takes part in the battle. Build has CreateCharacter
 * put a view in the scene and wrap it in a character, gives that character a state machine, and
 * enters both with the update mediator and the two storages. An enemy's death undoes these
 * entries, but the objects themselves stay in _fighters. The hero's entries are left in place,
 * which is why Dispose can still find it through the storage.
 */
#include "battle/characters/character_builder.h"

#include <stdexcept>

#include "battle/characters/battle_character.h"
#include "battle/characters/character_animator_controller.h"
#include "progression/character/character_model.h"

namespace Game::Characters::inline Controllers {

CharacterBuilder::CharacterBuilder(Scene& scene, Common::Mediators::IUpdateMediator& updates,
                                   ICharacterStorage& characters,
                                   Systems::AI::StateMachine::IStateMachineStorage& machines,
                                   Systems::HealthBar::IHealthBarFactory& healthBars,
                                   const Common::Character::CharactersViewsSettings& views,
                                   Common::DataProviders::ICharacterDataProvider& characterData)
    : _scene(scene),
      _updates(updates),
      _characters(characters),
      _machines(machines),
      _healthBars(healthBars),
      _views(views),
      _characterData(characterData) {}

ICharacter& CharacterBuilder::Build(const CharacterOrder& order) {
  // This reference holds just until a later Build grows the vector and moves its elements. The
  // death handler below therefore captures the character and the machine, whose heap addresses do
  // not change, and not the Fighter.
  Fighter& fighter = _fighters.emplace_back(Fighter{CreateCharacter(order), nullptr});
  ICharacter& character = *fighter.Character;
  fighter.Machine = std::make_unique<Systems::AI::StateMachine::StateMachine>(character, order.DefaultState);

  if (character.IsEnemy()) _healthBars.CreateHealthBar(character, order.Level);
  _updates.AddUpdatable(*fighter.Machine);
  _machines.AddMachine(character, *fighter.Machine);
  // CharacterStorage raises OnCharacterAdd during this call, so it comes after the other entries:
  // listeners then meet a fighter whose machine is already registered.
  _characters.AddCharacter(character);

  // The hero stays registered after its death, so that a revive can go on with the same fighter.
  if (character.IsEnemy()) {
    _subscriptions += character.OnDie.Subscribe([this, &character, &machine = *fighter.Machine] {
      _updates.RemoveUpdatable(machine);
      _characters.RemoveCharacter(character);
      _machines.RemoveMachine(character);
    });
  }
  return character;
}

void CharacterBuilder::Dispose() {
  if (ICharacter* hero = _characters.Player()) hero->HeroDispose();
}

Common::Character::CharacterView& CharacterBuilder::CreateView(const CharacterOrder& order) {
  const auto* templates = _views.CharacterView(order.Type);
  if (!templates) throw std::out_of_range(EnumName(order.Type) + " has no model");
  // Without a parent the view goes straight into the scene and the order's rotation is not
  // applied. Rotation counts only for a fighter placed at a parent.
  if (!order.Parent) return _scene.Instantiate(templates->GameView);

  auto& view = order.Parent->Instantiate(templates->GameView);
  view.Object().SetPosition(order.Parent->Position());
  view.Object().SetRotation(order.Rotation);
  return view;
}

std::unique_ptr<ICharacter> CharacterBuilder::CreateCharacter(const CharacterOrder& order) {
  // Looked up before CreateView, so a type without data throws while the scene is still unchanged.
  const auto* data = _characterData.GetCharacterData(order.Type);
  if (!data) throw std::out_of_range(EnumName(order.Type) + " is not among the configured characters");

  auto& view = CreateView(order);
  auto* animationEvents = view.Object().Get<CharacterAnimationEventView>();
  if (!animationEvents) throw std::logic_error("The model of " + EnumName(order.Type) + " reports no animation ends");

  // The order's params are used twice, here as the default values and below as the start of the
  // character's model. What the fighter shoots and how it sounds come from the configured data of
  // its type, not from the order.
  CharacterStaticData staticData{.DefaultValues = order.Params,
                                 .ResourceType = data->ResourceType,
                                 .Team = order.Team,
                                 .ShellType = data->AttackType,
                                 .CharacterType = order.Type,
                                 .AttackEffect = data->AttackEffectType,
                                 .Sound = data->Sound};
  return std::make_unique<Character>(
      std::move(staticData), std::make_unique<Common::Character::CharacterModel>(order.Params),
      std::make_unique<CharacterAnimatorController>(view.Animator, *animationEvents, _scene.Time()), view);
}

}
