/*
 * Turns a skill's percentage into a table of parameter changes, without altering either fighter.
 */
#include "skills/heroes/amounts.h"

#include "skills/combat/skill_numbers.h"

namespace Game::Skills::Executors {

float Amount::For(const ICharacter& bearer, const ICharacter& caster, const ISkillModel& model) const {
  constexpr float Certainty = 100;
  const float percentage = PercentageOf(model);
  const float current = bearer.Model()[Param];
  switch (Measure) {
    case EMeasure::OfCurrent: return Share(current, percentage);
    // A default of 50 at 20 percent gives 10, however far the current value has moved.
    case EMeasure::OfDefault: return Share(bearer.CharacterStaticData().DefaultValues.ValueOr(Param), percentage);
    case EMeasure::OfCastersDefault:
      return Share(caster.CharacterStaticData().DefaultValues.ValueOr(Param), percentage);
    case EMeasure::Points: return percentage;
    // With 30 points and a current value of 12 this gives 18; a bearer already at 45 gets -15.
    case EMeasure::UpToPoints: return percentage - current;
    case EMeasure::UpToCertainty: return Certainty - current;
  }
  return 0;
}

Common::Character::ParamTable Measure(const Amounts& amounts, const ICharacter& bearer, const ICharacter& caster,
                                      const ISkillModel& model) {
  Common::Character::ParamTable values;
  // A parameter listed twice keeps only its last amount.
  for (const Amount& amount : amounts) values[amount.Param] = amount.For(bearer, caster, model);
  return values;
}

}
