/*
 * Builds the hero's skill buttons. When the world state becomes StartGame, the spawner asks the
 * factory for a button for each skill of the selected character's loadout. The factory makes the
 * view from the template, gives it a controller and enters both in the storage for lookup.
 */
#include "skills/buttons/skill_factory.h"

namespace Game::Skills::inline Controllers {

void SkillViewsStorage::AddSkill(ESkillType type, SkillView& view, ISkillViewController& skillViewController) {
  // The first entry stays: a plain assignment would replace the button that others already look
  // up.
  if (!_buttons.Contains(type)) _buttons[type] = {&view, &skillViewController};
}

SkillFactory::SkillFactory(const Template<SkillView>& button, SkillCanvasView& window, ISkillExecutor& executor,
                           Characters::ICharacterStorage& characters, Player::IPlayerActionHandler& playerActions,
                           ISkillViewsStorage& buttons, Common::Skill::ISkillModelController& skillModels)
    : _button(button),
      _window(window),
      _executor(executor),
      _characters(characters),
      _playerActions(playerActions),
      _buttons(buttons),
      _skillModels(skillModels) {}

void SkillFactory::CreateSkill(ESkillType skillType) {
  const ISkillModel* model = _skillModels.GetSkillModel(skillType);
  // A skill without a model gets no button, since the controller needs its cost and icon.
  if (!model) return;
  SkillView& view = _window.SkillsTransform.Instantiate(_button);
  view.Object().SetName(EnumName(skillType));
  // Stored before it is registered, because the storage keeps a bare pointer to it.
  _controllers.push_back(
      std::make_unique<SkillViewController>(view, *model, skillType, _executor, _characters, _playerActions));
  _buttons.AddSkill(skillType, view, *_controllers.back());
}

SkillSpawnerController::SkillSpawnerController(WorldState::IWorldStateProxyController& world, ISkillFactory& factory,
                                               Common::Character::ICharacterDataStorage& roster,
                                               Common::Character::ICharacterSkillDataStorage& loadouts) {
  _phaseChanged = world.OnWorldStateUpdate.Subscribe([&factory, &roster, &loadouts](WorldState::EWorldState phase) {
    if (phase != WorldState::EWorldState::StartGame) return;
    for (const ESkillType skill : loadouts.GetCharacterSkills(roster.SelectedCharacter())) factory.CreateSkill(skill);
  });
}

}
