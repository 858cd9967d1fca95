#pragma once

#include <cstddef>

namespace zandor {

// Asks the system to map the pages of a fresh buffer in one step instead of one page fault
// for every page that a read then fills. Only a hint: where the system has no such call, the
// pages fault in as usual.
void PrefaultPages(char* data, std::size_t size);

}  // namespace zandor
