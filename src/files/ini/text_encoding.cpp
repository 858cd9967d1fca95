// SPDX-License-Identifier: MIT
#include "files/ini/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "files/ini/wide_compare.h"
#include "files/system/utf8_path.h"
#include "roster/text/ascii_case.h"
#include "roster/text/charset.h"

namespace zandor {

namespace {

// Recognises the encoding of a file's bytes, converts between UTF-8 and UTF-16LE, and picks an
// encoding for new text from the game's .int files. DetectTextEncoding goes from the surest sign
// to the weakest: a UTF-16 mark, pure ASCII, valid UTF-8, and Windows-1252 for what remains. The
// ASCII scans take large steps while enough bytes are left and finish byte by byte, so they do not
// read past the end. NewTextEncodingIn looks only at whether a file begins with the UTF-8 mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Low byte first: 0x20AC is written as AC 20. The unit must not exceed 0xFFFF, as higher bits are
// lost; larger characters have to be split by the caller.
void AppendUnit(std::string& out, std::uint32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// A file shorter than three bytes fails the read and counts as unmarked.
bool BeginsWithUtf8Mark(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 3> start{};
    return in.read(start.data(), start.size()) &&
           std::string_view(start.data(), start.size()) == kUtf8Mark;
}

}  // namespace

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// memcpy because the bytes may lie at any address, where reading through a cast pointer would be
// undefined.
std::uint64_t WordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether no byte is above 7F, 32 bytes at a time.
bool IsAscii(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; data += 32, left -= 32) {
        // OR keeps a high bit set in any of the four words, so one test serves all 32 bytes.
        if (((WordAt(data) | WordAt(data + 8) | WordAt(data + 16) | WordAt(data + 24)) &
             kHighBits) != 0) {
            return false;
        }
    }
    for (; left > 0; ++data, --left) {
        if (static_cast<unsigned char>(*data) >= 0x80) {
            return false;
        }
    }
    return true;
}

#ifdef ZANDOR_WIDE_COMPARE
// Whether the whole steps of sixty-four bytes from `data` are ASCII without NUL; `data` and
// `left` move to where the steps end.
[[gnu::target("avx2")]] bool AsciiWithoutNulAvx2(const char*& data, std::size_t& left) {
    const __m256i one = _mm256_set1_epi8(1);
    for (; left >= 64; data += 64, left -= 64) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32));
        // Signed comparison makes 80 to FF negative, so "1 > byte" holds for these and for NUL,
        // and one comparison refuses both.
        const __m256i any =
            _mm256_or_si256(_mm256_cmpgt_epi8(one, first), _mm256_cmpgt_epi8(one, second));
        if (_mm256_movemask_epi8(any) != 0) {
            return false;
        }
    }
    return true;
}
#endif

}  // namespace

bool IsAsciiWithoutNul(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
#ifdef ZANDOR_WIDE_COMPARE
    // The test must come first, as the function uses AVX2 instructions whatever the rest is built
    // for. When it succeeds, fewer than 64 bytes are left, so the next loop of 64 is passed over
    // and the last one finishes.
    if (ComparesThirtyTwoBytes() && !AsciiWithoutNulAvx2(data, left)) {
        return false;
    }
#endif
#ifdef __SSE2__
    // A byte below 1 as a signed number is NUL or above 7F.
    const __m128i one = _mm_set1_epi8(1);
    const auto refused = [&](const char* at) {
        return _mm_cmplt_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), one);
    };
    for (; left >= 64; data += 64, left -= 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(refused(data), refused(data + 16)),
                                         _mm_or_si128(refused(data + 32), refused(data + 48)));
        if (_mm_movemask_epi8(any) != 0) {
            return false;
        }
    }
#else
    // A byte's high bit is set where it is above 7F, or where it is NUL and 1 is taken from it.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    for (; left >= 8; data += 8, left -= 8) {
        const std::uint64_t word = WordAt(data);
        // 0x41 becomes 0x40 and passes; 0x00 becomes 0xFF and is refused. A borrow into the next
        // byte can only start at a NUL, where the word is refused anyway, so it cannot spoil the
        // answer.
        if (((word - kOnes) | word) & kHighBits) {
            return false;
        }
    }
#endif
    for (; left > 0; ++data, --left) {
        // signed char is named because plain char may be unsigned, and bytes above 7F would then
        // pass.
        if (static_cast<signed char>(*data) < 1) {
            return false;
        }
    }
    return true;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        // ASCII runs eight bytes at a time; each other character decoded.
        while (pos + 8 <= bytes.size() && (WordAt(bytes.data() + pos) & kHighBits) == 0) {
            pos += 8;
        }
        // The steps of eight can end exactly at the end, where no character is left to decode.
        if (pos == bytes.size()) {
            break;
        }
        const auto [character, length] = DecodeUtf8At(bytes, pos);
        if (character == 0xFFFD && length == 1) {
            return false;  // U+FFFD itself takes three bytes
        }
        pos += length;
    }
    return true;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return TextEncoding::Utf16Le;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return TextEncoding::Utf16Be;
    }
    if (IsAscii(bytes)) {
        return TextEncoding::Ascii;
    }
    // A lone E9, an accented letter in Windows-1252, is not valid UTF-8. The UTF-8 mark is itself
    // valid UTF-8 and so needs no test of its own.
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string Utf16LeToUtf8(std::string_view units) {
    std::string out;
    // Room for the worst case: a unit of two bytes takes up to three in UTF-8, a surrogate pair of
    // four bytes takes four.
    out.reserve(units.size() + units.size() / 2);
    const auto unitAt = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(units[i])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(units[i + 1])) << 8;
    };
    // An odd byte at the end is no whole unit and is dropped.
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < units.size()) {
            const std::uint32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2
                // below passes the low surrogate, which would otherwise be converted again by
                // itself.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner also comes here and is handed on as it stands.
        AppendUtf8(out, unit);
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    // Enough for any input, since no byte of UTF-8 turns into more than two bytes here.
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A continuation byte in the lead's place, or a character cut off by the end, costs one
        // byte and yields one U+FFFD; reading resumes at the next byte.
        if ((lead >= 0x80 && lead < 0xC0) || pos + length > utf8.size()) {
            AppendUnit(out, 0xFFFD);  // only text of this program's own reaches here
            ++pos;
            continue;
        }
        // The shift leaves the lead's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07
        // for four. E2 82 AC starts with 2, then becomes 0x82 and 0x20AC.
        std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
        }
        pos += length;
        if (c >= 0x10000) {
            // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give D83D, its low ten bits
            // 0x200 give DE00.
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, c);
        }
    }
    return out;
}

TextEncoding NewTextEncodingIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path place = Utf8Path(folder);
    // The engine's own text file first; any other of the game's text files where it is not.
    for (const char* name : {"Core.int", "Engine.int", "Botpack.int"}) {
        // With the error code a missing or closed folder counts as "no such file" instead of
        // throwing. The first file found decides, marked or not.
        if (fs::is_regular_file(place / name, error)) {
            return BeginsWithUtf8Mark(place / name) ? TextEncoding::Utf8
                                                    : TextEncoding::Windows1252;
        }
    }
    int looked = 0;
    // The limit counts entries of every kind, not just .int files, so a huge folder cannot hold up
    // a save for long. An error ends the search and leaves the UTF-8 default.
    for (fs::directory_iterator entry(place, error), end; !error && entry != end && looked < 2000;
         entry.increment(error), ++looked) {
        const std::string name = Utf8Text(entry->path().filename());
        // The length is tested first because substr would throw for a name shorter than four
        // bytes; a file called just ".int" is passed over too.
        if (name.size() > 4 &&
            SameIgnoringCase(std::string_view(name).substr(name.size() - 4), ".int") &&
            entry->is_regular_file(error)) {
            return BeginsWithUtf8Mark(entry->path()) ? TextEncoding::Utf8
                                                     : TextEncoding::Windows1252;
        }
    }
    return TextEncoding::Utf8;
}

}  // namespace zandor
