// SPDX-License-Identifier: MIT
// Number parsers never crash, and every accepted number, once rounded to a Real6, is written
// back by a save as a text that reads back to the same Real6.
#include <cstdlib>
#include <string_view>

#include "roster/errors.h"
#include "roster/numbers/int_text.h"
#include "roster/numbers/number_text.h"
#include "roster/numbers/real6.h"

namespace {

using namespace zandor;

void CheckRoundTrip(WideFloat value) {
    Real6 stored;
    try {
        stored = FloatToReal6(value);
    } catch (const FloatOverflowError&) {
        return;
    }
    const std::string text = FloatToFileText(Real6ToFloat(stored));
    if (FloatToReal6(FileTextToFloat(text)) != stored) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckRoundTrip(DecimalTextToFloat(text, ','));
    } catch (const ConversionError&) {
    }
    try {
        CheckRoundTrip(FileTextToFloat(text));
    } catch (const ConversionError&) {
    }
    try {
        const std::int32_t value = TextToInt(text);
        if (value != INT32_MIN && TextToInt(IntToText(value)) != value) {
            std::abort();
        }
    } catch (const ConversionError&) {
    }
    return 0;
}
