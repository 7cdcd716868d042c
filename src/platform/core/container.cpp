/*
 * Keeps bindings by type, and creates, hands out and destroys the services behind them. A request
 * goes through `Find` to `InstanceOf`, which calls `Make` on first use; the creator then resolves
 * its constructor arguments in the same way, so dependencies are finished first. `Build` belongs
 * after the installs, since it creates the single instances still missing and collects the hooks
 * for `Tick`.
 */
#include "platform/core/container.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/type_info.h"

inline namespace Platform {

struct Container::Binding {
  Container& Owner;
  const std::type_info& Type;
  ELifetime Lifetime;
  Creator Create;
  // Points to the whole object as `Type`. It is null until the first request, and stays null for a
  // per-request binding.
  void* Instance = nullptr;
};

struct Container::State {
  struct Service {
    std::shared_ptr<void> Instance;
    // Null for a service without a dispose step, and again once that step has been taken.
    IDisposable* Disposable = nullptr;
  };

  /// The chain of bindings under construction, for the messages.
  std::string Chain() const {
    std::string chain;
    for (const Binding* binding : Creating) {
      chain += (chain.empty() ? " while creating " : " > ") + TypeName(binding->Type);
    }
    return chain;
  }

  // A deque, because `ByType` and `Creating` hold pointers to bindings, and adding at its end does
  // not move the others.
  std::deque<Binding> Bindings;
  std::unordered_map<std::type_index, std::vector<Binding*>> ByType;
  std::vector<const Binding*> Creating;
  /// All that the container owns, in order of creation.
  std::vector<Service> Services;
  // Collected once by `Build`, so a hook bound later gets no ticks.
  std::vector<void*> FrameHooks;
};

Container::Container(Container* parent) : _parent(parent), _state(std::make_unique<State>()) {}

// Services go newest first, so each goes before the dependencies it was built with. A vector's own
// destructor promises no such order.
Container::~Container() {
  while (!_state->Services.empty()) _state->Services.pop_back();
}

void Container::Build() {
  for (Binding& binding : _state->Bindings) {
    if (binding.Lifetime == ELifetime::Single) InstanceOf(binding, binding.Type);
  }
  // Only this container's own hooks; the parent runs its own, which would otherwise run again for
  // each child.
  for (void* hook : ResolveOwn(typeid(IAfterBuild))) static_cast<IAfterBuild*>(hook)->AfterBuild();
  _state->FrameHooks = ResolveOwn(typeid(IFrameHook));
}

void Container::Tick() {
  for (void* hook : _state->FrameHooks) static_cast<IFrameHook*>(hook)->Tick();
}

void Container::Dispose() {
  for (std::size_t i = _state->Services.size(); i-- > 0;) {
    // Cleared before the call, so a repeated `Dispose` does not reach the same service twice.
    IDisposable* service = std::exchange(_state->Services[i].Disposable, nullptr);
    if (service) Guarded([&] { service->Dispose(); });
  }
}

void Container::Add(const std::type_info& type, ELifetime lifetime, Creator creator) {
  Binding& binding = _state->Bindings.emplace_back(Binding{*this, type, lifetime, std::move(creator)});
  for (const std::type_info* as : TypeAndBases(type)) _state->ByType[*as].push_back(&binding);
}

void Container::AddInstance(const std::type_info& type, std::shared_ptr<void> instance) {
  // No creator is needed, since `InstanceOf` calls one only while `Instance` is null. The
  // service's `Disposable` also stays null, so `Dispose` passes over objects bound this way.
  Add(type, ELifetime::Single, nullptr);
  _state->Bindings.back().Instance = KeepAlive(std::move(instance));
}

void* Container::KeepAlive(std::shared_ptr<void> argument) {
  return _state->Services.emplace_back(State::Service{std::move(argument)}).Instance.get();
}

// The nearest container with a binding of the wanted lifetime wins and hides those of its parents.
// A container that has the type only with the other lifetime is passed over, while two matches in
// one container are an error.
Container::Binding& Container::Find(const std::type_info& type, ELifetime lifetime) {
  for (Container* scope = this; scope; scope = scope->_parent) {
    const auto found = scope->_state->ByType.find(type);
    if (found == scope->_state->ByType.end()) continue;
    // A copy, so that the filter leaves the index itself intact.
    std::vector<Binding*> matches = found->second;
    std::erase_if(matches, [&](const Binding* binding) { return binding->Lifetime != lifetime; });
    if (matches.size() == 1) return *matches.front();
    if (matches.size() > 1) {
      throw std::logic_error("Both " + TypeName(matches[0]->Type) + " and " + TypeName(matches[1]->Type) +
                             " are bound as " + TypeName(type) + _state->Chain());
    }
  }
  throw std::logic_error("Nothing is bound as " + TypeName(type) + _state->Chain());
}

std::shared_ptr<void> Container::Make(Binding& binding) {
  std::vector<const Binding*>& creating = _state->Creating;
  // Meeting a binding that is still under construction means a cycle. If First needs Second and
  // Second needs First, the message reads "First depends on itself while creating First > Second".
  if (std::find(creating.begin(), creating.end(), &binding) != creating.end()) {
    throw std::logic_error(TypeName(binding.Type) + " depends on itself" + _state->Chain());
  }
  creating.push_back(&binding);
  try {
    std::shared_ptr<void> instance = binding.Create(*this);
    creating.pop_back();
    return instance;
  } catch (...) {
    // Also removed on failure, or a later request would be mistaken for a cycle.
    creating.pop_back();
    throw;
  }
}

void* Container::InstanceOf(Binding& binding, const std::type_info& as) {
  if (!binding.Instance) {
    Container& owner = binding.Owner;
    // The owner makes and keeps the instance, so a parent's service never depends on a child's
    // bindings. Dependencies made during `Make` are already in `Services`, which puts this service
    // after them and at the back for the next line.
    binding.Instance = owner.KeepAlive(owner.Make(binding));
    owner._state->Services.back().Disposable =
        static_cast<IDisposable*>(CastToBase(binding.Instance, binding.Type, typeid(IDisposable)));
  }
  void* instance = CastToBase(binding.Instance, binding.Type, as);
  if (!instance) throw std::logic_error(TypeName(binding.Type) + " has " + TypeName(as) + " as a base twice");
  return instance;
}

void* Container::ResolveOne(const std::type_info& type) { return InstanceOf(Find(type, ELifetime::Single), type); }

std::vector<void*> Container::ResolveEvery(const std::type_info& type) {
  // The parent's come first, which gives `All<T>` its root-first order.
  std::vector<void*> instances = _parent ? _parent->ResolveEvery(type) : std::vector<void*>();
  for (void* own : ResolveOwn(type)) instances.push_back(own);
  return instances;
}

std::vector<void*> Container::ResolveOwn(const std::type_info& type) {
  std::vector<void*> instances;
  if (const auto found = _state->ByType.find(type); found != _state->ByType.end()) {
    for (Binding* binding : found->second) {
      if (binding->Lifetime == ELifetime::Single) instances.push_back(InstanceOf(*binding, type));
    }
  }
  return instances;
}

std::shared_ptr<void> Container::CreateOne(const std::type_info& type) {
  Binding& binding = Find(type, ELifetime::PerRequest);
  // Made by the container that was asked, not by the binding's owner, so the arguments can come
  // from a child's bindings. The result is not added to `Services`: it lives as long as the caller
  // holds it.
  const std::shared_ptr<void> instance = Make(binding);
  // Shares ownership of the whole object while pointing at its `type` base.
  return {instance, CastToBase(instance.get(), binding.Type, type)};
}

}
