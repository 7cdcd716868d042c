#pragma once

#include <initializer_list>
#include <vector>

inline namespace Platform {

enum class EEase { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Bends a progress from 0 to 1; 0 and 1 stay what they are.
float Ease(EEase ease, float t);

/// A smooth curve through keys in order of time. It never overshoots a key, and is level outside the keys.
class AnimationCurve {
 public:
  struct Key {
    float Time, Value;
  };

  /// The straight line from 0 to 1.
  AnimationCurve() : AnimationCurve({{0, 0}, {1, 1}}) {}
  AnimationCurve(std::initializer_list<Key> keys) : _keys(keys) {}

  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Key> _keys;
};

}
