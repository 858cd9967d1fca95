#include "roster/errors.h"

#include "roster/charset.h"

namespace zandor {

namespace {
std::string Quoted(std::string_view text8bit, std::string_view rest) {
    return "'" + Cp1252ToUtf8(text8bit) + "'" + std::string(rest);
}
}  // namespace

ConversionError ConversionError::NotAFloat(std::string_view text) {
    return ConversionError(Quoted(text, " ist kein gültiger Fließkommawert"));
}

ConversionError ConversionError::NotAnInteger(std::string_view text) {
    return ConversionError(Quoted(text, " ist kein gültiger Integerwert"));
}

FloatOverflowError::FloatOverflowError() : ZandorError("Überlauf bei Fließkommaoperation") {}

FloatOperationError::FloatOperationError() : ZandorError("Fehler bei Fließkommaoperation") {}

}  // namespace zandor
