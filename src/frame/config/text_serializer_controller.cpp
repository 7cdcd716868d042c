/*
 * Runs a conversion and turns any standard exception into a logged warning and a true result.
 */
#include "frame/config/text_serializer_controller.h"

#include "platform/core/log.h"

namespace Common::Config::inline Controllers {

bool TextSerializerController::Fails(const Action& conversion) const {
  try {
    conversion();
    return false;
  } catch (const std::exception& failure) {
    Log::Warning(Format("Bad JSON: {0}", failure.what()));
    return true;
  }
}

}
