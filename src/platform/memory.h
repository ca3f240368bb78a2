#pragma once

namespace skyrend::platform {

/// Gives the pages that the heap holds free back to the system. The C library keeps freed memory for
/// the process, and after many objects of every size have come and gone it keeps a good deal of it.
void returnFreeMemory();

}  // namespace skyrend::platform
