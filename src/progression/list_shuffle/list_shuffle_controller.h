#pragma once

#include <utility>
#include <vector>

#include "platform/core/lists.h"
#include "platform/core/random.h"

namespace Common::ListShuffle::inline Controllers {

struct ListShuffleController {
  /// Shuffles the list in place, every order being equally likely.
  template <class M>
  static std::vector<M>& Shuffle(std::vector<M>& list, Random& random) {
    const int count = CountOf(list);
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[random.Range(i, count)]);
    return list;
  }
};

}
