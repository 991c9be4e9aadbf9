/*
 * Reports a followed empty handle as a std::logic_error carrying the caller's description.
 */
#include "engine/core/shared.h"

#include <stdexcept>
#include <string>

void ThrowNullReference(const char* what) {
    throw std::logic_error(std::string("empty or dead reference: ") + what);
}
