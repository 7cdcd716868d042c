/*
 * Drives animator parameters from state callbacks, writing them anew on every update.
 */
#include "frame/animation_states/animation_states.h"

#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace Common::AnimationStates {

void BoolOperator2::OnStateUpdate(Animator& animator) { animator.SetBool(_boolName, !_status); }

void ResetTimer::OnStateUpdate(Animator& animator) {
  _time += animator.Object().Scene().Time().DeltaTime();
  animator.SetFloat(_timerName, _time);
}

void ResetTimer::OnStateExit(Animator& animator) {
  // The sum is kept in a member between visits, so without this the next visit would continue from
  // the old time.
  _time = 0;
  animator.SetFloat(_timerName, _time);
}

}
