// SPDX-License-Identifier: MIT
// Any bytes as a restore point found in the history folder: read as a whole point or passed
// over, never an exception; a point read holds a time and the source its bytes name (keys
// compare without letter case, as every entry's).
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/roster_history.h"
#include "roster/text/ascii_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<zandor::RestorePoint> point =
        zandor::ReadRestorePoint("00000001.kbo", bytes, 1);
    if (!point) {
        return 0;
    }
    const std::string folded = zandor::Folded(bytes);
    const std::string_view source =
        point->source == zandor::PointSource::Saved ? "source=saved" : "source=found";
    if (point->number != 1 || folded.find("time=") == std::string::npos ||
        folded.find(source) == std::string::npos) {
        std::abort();
    }
    return 0;
}
