#include "files/memory_pages.h"

namespace zandor {

// Windows commits the pages of a heap block as the read touches them; no call maps them
// ahead for writing, and a User.ini is small enough that it does not matter.
void PrefaultPages(char*, std::size_t) {}

}  // namespace zandor
