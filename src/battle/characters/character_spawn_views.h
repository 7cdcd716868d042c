#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Game::Characters::inline Views {

/// The places of a group of enemies, one for each.
struct SpawnData {
  std::vector<SceneObject*> SpawnPoints;
};

/// Where enemies appear: one set of points for each size of group.
class CharacterSpawnView final : public Component {
 public:
  CharacterSpawnView(SceneObject& object, std::vector<SpawnData> spawnDatas)
      : Component(object), _spawnDatas(std::move(spawnDatas)) {}

  /// The first set of exactly that many points; empty when there is none.
  std::vector<SceneObject*> SpawnPoints(int count) const {
    for (const SpawnData& data : _spawnDatas) {
      if (std::ssize(data.SpawnPoints) == count) return data.SpawnPoints;
    }
    return {};
  }

 private:
  std::vector<SpawnData> _spawnDatas;
};

struct PlayerSpawnParts {
  SceneObject& PlayerSpawnPoint;
};

/// Where the hero enters each stage of an Adventure.
class PlayerSpawnView final : public View<PlayerSpawnParts> {
 public:
  using View::View;
};

}
