/*
 * Pairs a store of hero models with the factory that fills it. CreateHeroes instantiates the
 * models in the scene and registers each through AddTemplate; from then on the store finds them by
 * type and shows one at a time.
 */
#pragma once

#include "frame/data_providers/character_data.h"
#include "hub/equipment/character/character.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene.h"

namespace Meta::Character::inline Controllers {

/// Keeps the heroes' models for the life of the hub.
class TemplateStorage final : public ITemplateStorage {
 public:
  // Null for a type that has not been added.
  Common::Character::CharacterView* CharacterView(Common::Character::ECharacterType type) const override {
    return _models.ValueOr(type);
  }
  // A second model for the same type takes the first one's place.
  void AddTemplate(Common::Character::ECharacterType type, Common::Character::CharacterView& view) override {
    _models[type] = &view;
  }
  void ShowSelectedCharacter(Common::Character::ECharacterType type) override;
  void HideCharacters() override;

 private:
  // Points at models that the scene instantiated; they are not deleted here.
  OrderedMap<Common::Character::ECharacterType, Common::Character::CharacterView*> _models;
};

/// Makes a hidden model for each playable hero.
class TemplateFactory final : public ITemplateFactory {
 public:
  TemplateFactory(Scene& scene, ITemplateStorage& models, const Common::Character::CharactersViewsSettings& views,
                  const Common::DataProviders::ICharacterDataProvider& characters,
                  const Common::DataProviders::ICharacterRoleDataProvider& roles)
      : _scene(scene), _models(models), _views(views), _characters(characters), _roles(roles) {}

  // Meant for one call: another would instantiate a second set and leave the first unregistered.
  std::vector<Common::Character::ECharacterType> CreateHeroes() override;

 private:
  Scene& _scene;
  ITemplateStorage& _models;
  const Common::Character::CharactersViewsSettings& _views;
  const Common::DataProviders::ICharacterDataProvider& _characters;
  const Common::DataProviders::ICharacterRoleDataProvider& _roles;
};

}
