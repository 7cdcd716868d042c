#pragma once

#include <vector>

#include "platform/core/lists.h"
#include "platform/core/ordered_map.h"

namespace Game {

/// Things that are used again and again, by kind and in order of creation. One is free while it is not `IsActive`. The
/// pool does not own them.
template <class Kind, class Member>
class Pool {
 public:
  using Table = OrderedMap<Kind, std::vector<Member*>>;

  const Table& Members() const { return _members; }
  void Add(Kind kind, Member& member) { _members[kind].push_back(&member); }
  void Remove(Kind kind, const Member& member) {
    if (auto* members = _members.Find(kind)) RemoveFirst(*members, &member);
  }

  /// Null when all of the kind are in use.
  Member* FirstFree(Kind kind) const {
    if (const auto* members = _members.Find(kind)) {
      for (Member* member : *members) {
        if (!member->IsActive()) return member;
      }
    }
    return nullptr;
  }

 private:
  Table _members;
};

}
