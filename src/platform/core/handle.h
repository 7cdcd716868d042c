#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

inline namespace Platform {

/// What the handles of one object share. It outlives the object.
struct Life {
  std::uint64_t Serial;
  bool IsAlive = true;
};

/// The base of everything a `Handle` can refer to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLife(); }

 protected:
  void EndLife() { _life->IsAlive = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<Life> _life;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

/// A checked reference to an object that may be destroyed first. It is false once the object has gone, and using it
/// then throws. Handles of different objects never compare equal, so they are safe map keys.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : _object(&object), _life(static_cast<const Tracked&>(object)._life) {}
  Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}

  /// The object, or null when there is none or it has been destroyed.
  T* Get() const { return _life && _life->IsAlive ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowDeadHandle(typeid(T));
    return *_object;
  }

  bool operator==(const Handle& other) const { return _life == other._life; }
  bool operator<(const Handle& other) const { return Serial() < other.Serial(); }

 private:
  std::uint64_t Serial() const { return _life ? _life->Serial : 0; }

  T* _object = nullptr;
  std::shared_ptr<const Life> _life;
};

}
