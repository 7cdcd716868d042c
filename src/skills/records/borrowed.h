#pragma once

namespace Game::Skills::inline Data {

/// A pooled effect or icon that has just been started. It may run out and be handed to another skill while it is still
/// held, so it reads as null from its next start on.
template <class Pooled>
class Borrowed {
 public:
  Borrowed() = default;
  explicit Borrowed(Pooled& pooled) : _pooled(&pooled), _showCount(pooled.ShowCount()) {}

  explicit operator bool() const { return _pooled && _pooled->ShowCount() == _showCount; }
  Pooled* operator->() const { return _pooled; }

 private:
  Pooled* _pooled = nullptr;
  int _showCount = 0;
};

}
