#include "platform/memory.h"

#include <cstdlib>  // which tells whether this is the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skyrend::platform {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace skyrend::platform
