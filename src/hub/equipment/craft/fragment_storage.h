/*
 * Holds the state of the craft slots: the controllers themselves, in two owning lists, and a
 * separate count of the filled slots. The count isn't read from the lists; FragmentController
 * reports to it at each fill and removal.
 */
#pragma once

#include <utility>

#include "hub/equipment/craft/craft.h"

namespace Meta::Craft::inline Controllers {

/// Tells whether the slots are full, each time one is filled or emptied.
class FragmentFullHandler final : public IFragmentFullHandler {
 public:
  void AddFragment() override { Count(1); }
  void RemoveFragment() override { Count(-1); }
  bool IsFull() const override { return _count == FragmentsPerItem; }

 private:
  // Changes the count before raising, so IsFull agrees with the event's argument. The event comes
  // on each change, with false too, so a listener learns when a full set is broken up.
  void Count(int change) {
    _count += change;
    OnAllFragmentsAdded.Raise(IsFull());
  }

  int _count = 0;
};

/// Owns the buttons of the stock.
class CraftFragmentStorage final : public ICraftFragmentStorage {
 public:
  const std::vector<std::unique_ptr<ICraftFragmentController>>& Fragments() const override { return _fragments; }
  void AddFragment(std::unique_ptr<ICraftFragmentController> controller) override {
    _fragments.push_back(std::move(controller));
  }

 private:
  std::vector<std::unique_ptr<ICraftFragmentController>> _fragments;
};

/// Owns the slots in which fragments are placed.
class FragmentStorage final : public IFragmentStorage {
 public:
  const std::vector<std::unique_ptr<IFragmentController>>& Fragments() const override { return _fragments; }
  void AddController(std::unique_ptr<IFragmentController> controller) override {
    _fragments.push_back(std::move(controller));
  }
  IFragmentController* GetFragment() const override;
  std::vector<Common::Currency::ECurrencyType> GetCraftFragments() const override;
  void ClearFragments() override;

 private:
  // Each controller has its own allocation, so pointers from GetFragment survive the vector's
  // growth.
  std::vector<std::unique_ptr<IFragmentController>> _fragments;
};

}
