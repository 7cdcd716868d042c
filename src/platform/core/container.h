#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/interface.h"

inline namespace Platform {

class Container;

/// Called once, when every single instance of its container exists.
struct IAfterBuild : Interface {
  virtual void AfterBuild() = 0;
};

/// Called once a frame while its container lives.
struct IFrameHook : Interface {
  virtual void Tick() = 0;
};

/// Called when its container is unloaded, while all services and scene objects still exist.
struct IDisposable : Interface {
  virtual void Dispose() = 0;
};

/// As a constructor parameter: every implementer of `T` in binding order, the root container's first.
template <class T>
struct All : std::vector<T*> {};

/// As a constructor parameter: makes a fresh instance of a per-request binding at every call.
template <class T>
class Factory {
 public:
  explicit Factory(Container& container) : _container(&container) {}
  std::shared_ptr<T> operator()() const;

 private:
  Container* _container;
};

/// Creates and owns services. A binding is found under its class and under each of its public bases, and constructor
/// parameters are deduced: references to other bindings, `All<T>`, `Factory<T>` or the container itself.
class Container {
 public:
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  template <class Installer>
  void Install(const Installer& installer) {
    installer.Install(*this);
  }

  /// One instance. `leading` values, if any, are passed as the first constructor arguments.
  template <class T, class... Leading>
  void Bind(Leading... leading) {
    Add(typeid(T), ELifetime::Single, [=](Container& scope) { return scope.Construct<T>(leading...); });
  }

  /// A fresh instance for each call of a `Factory`.
  template <class T>
  void BindPerRequest() {
    Add(typeid(T), ELifetime::PerRequest, [](Container& scope) { return scope.Construct<T>(); });
  }

  /// An object that someone else owns and that outlives the container, such as a view of the scene.
  template <class T>
  void BindInstance(T& instance) {
    void* whole = &instance;
    if constexpr (std::is_polymorphic_v<T>) whole = dynamic_cast<void*>(&instance);
    AddInstance(typeid(instance), std::shared_ptr<void>(std::shared_ptr<void>(), whole));
  }

  /// The container's own copy of a value, such as a settings record.
  template <class T>
  void BindValue(T value) {
    AddInstance(typeid(T), std::make_shared<T>(std::move(value)));
  }

  /// Creates every single instance, dependencies first and otherwise in binding order, then runs the after-build hooks.
  void Build();
  void Tick();
  /// Runs the dispose steps, newest service first. The services themselves go with the container, in the same order.
  void Dispose();

  /// The one binding of `T` in the nearest container that has any.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(ResolveOne(typeid(T)));
  }

  template <class T>
  All<T> ResolveAll() {
    All<T> all;
    for (void* each : ResolveEvery(typeid(T))) all.push_back(static_cast<T*>(each));
    return all;
  }

  /// A fresh instance of the per-request binding of `T`.
  template <class T>
  std::shared_ptr<T> Create() {
    return std::static_pointer_cast<T>(CreateOne(typeid(T)));
  }

 private:
  enum class ELifetime { Single, PerRequest };
  using Creator = std::function<std::shared_ptr<void>(Container&)>;
  struct Binding;
  struct State;

  /// Stands for one constructor parameter and turns into whatever that parameter asks for.
  template <class Owner>
  struct Argument {
    template <class T>
    requires(!std::is_base_of_v<T, Owner>) operator T&() const {
      return Scope.Supply(static_cast<std::remove_const_t<T>*>(nullptr));
    }
    Container& Scope;
  };

  template <class Owner, std::size_t>
  using ArgumentAt = Argument<Owner>;

  template <class T, std::size_t... Index, class... Leading>
  std::shared_ptr<void> ConstructWith(std::index_sequence<Index...>, const Leading&... leading) {
    constexpr std::size_t MostArguments = 32;
    if constexpr (requires { T{leading..., ArgumentAt<T, Index>{*this}...}; }) {
      // Braces, because they resolve the arguments from left to right.
      return std::shared_ptr<void>(new T{leading..., ArgumentAt<T, Index>{*this}...});
    } else if constexpr (sizeof...(Index) < MostArguments) {
      return ConstructWith<T>(std::make_index_sequence<sizeof...(Index) + 1>(), leading...);
    } else {
      static_assert(!sizeof(T), "A bound class must be concrete and have one public constructor");
    }
  }

  template <class T, class... Leading>
  std::shared_ptr<void> Construct(const Leading&... leading) {
    return ConstructWith<T>(std::index_sequence<>(), leading...);
  }

  template <class T>
  T& Supply(T*) {
    return Resolve<T>();
  }
  template <class T>
  All<T>& Supply(All<T>*) {
    return Keep(ResolveAll<T>());
  }
  template <class T>
  Factory<T>& Supply(Factory<T>*) {
    return Keep(Factory<T>(*this));
  }
  Container& Supply(Container*) { return *this; }

  template <class T>
  T& Keep(T argument) {
    return *static_cast<T*>(KeepAlive(std::make_shared<T>(std::move(argument))));
  }

  void Add(const std::type_info& type, ELifetime lifetime, Creator creator);
  void AddInstance(const std::type_info& type, std::shared_ptr<void> instance);
  void* KeepAlive(std::shared_ptr<void> argument);
  Binding& Find(const std::type_info& type, ELifetime lifetime);
  std::shared_ptr<void> Make(Binding& binding);
  void* InstanceOf(Binding& binding, const std::type_info& as);
  void* ResolveOne(const std::type_info& type);
  std::vector<void*> ResolveEvery(const std::type_info& type);
  std::vector<void*> ResolveOwn(const std::type_info& type);
  std::shared_ptr<void> CreateOne(const std::type_info& type);

  Container* _parent;
  std::unique_ptr<State> _state;
};

template <class T>
std::shared_ptr<T> Factory<T>::operator()() const {
  return _container->Create<T>();
}

}
