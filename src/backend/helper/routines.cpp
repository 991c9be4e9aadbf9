#include "backend/helper/routines.h"

#include "foundation/singletons/singleton_object.h"

namespace {

// The backend client's long-lived scene object.
class APIServices : public SingletonObject<APIServices> {};

}  // namespace

namespace APIHelper {

RoutineHandle StartCoroutine(Routine routine) {
    return APIServices::getInstance("APIServices").StartRoutine(std::move(routine));
}

}  // namespace APIHelper
