#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/scene/scene_object.h"

namespace Common::Reward::inline Data {

/// What is held for each container of reward cells. The table outlives the scenes, so it drops the entries of
/// destroyed containers, and never takes a new container for an old one.
template <class Value>
class ContainerTable {
 public:
  Value* Find(SceneObject& container) { return const_cast<Value*>(std::as_const(*this).Find(container)); }
  const Value* Find(SceneObject& container) const {
    const auto found = _entries.find(container);
    return found == _entries.end() ? nullptr : &found->second;
  }

  /// The container's entry, which is added when it has none.
  Value& operator[](SceneObject& container) {
    std::erase_if(_entries, [](const auto& entry) { return !entry.first; });
    return _entries[container];
  }

  /// Removes the container's entry and returns it. A grant takes its entry out first, because the listeners of the
  /// stores may give further rewards.
  std::optional<Value> Take(SceneObject& container) {
    auto node = _entries.extract(container);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
  }

 private:
  std::map<Handle<SceneObject>, Value> _entries;
};

}
