#include "Clock.h"
#include "Messages.h"

// The interfaces are header-only; this file gives the library a body.
namespace vyr {
} // namespace vyr
