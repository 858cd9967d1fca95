// SPDX-License-Identifier: MIT
// Finding a document's section headers: the lines that open with "[" and name a section.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "files/ini/ini_document.h"
#include "files/ini/ini_lines.h"
#include "files/ini/ini_syntax.h"
#include "files/ini/wide_compare.h"
#include "roster/text/ascii_case.h"

namespace zandor {

using namespace ini_lines;

#ifdef __SSE2__
namespace {

// Bit i set where at[i] is "[" and at[i - 1] a line end (CR or LF): where a line opens with a
// bracket. Reads the byte before `at`.
unsigned BracketLineStarts(const char* at) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(before, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(before, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('[')), ends)));
}

}  // namespace
#endif

#ifdef ZANDOR_WIDE_COMPARE
namespace {

// As BracketLineStarts, thirty-two bytes at once.
[[gnu::target("avx2")]] unsigned BracketLineStarts32(const char* at) {
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - 1));
    const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi8(before, _mm256_set1_epi8('\n')),
                                         _mm256_cmpeq_epi8(before, _mm256_set1_epi8('\r')));
    return static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(here, _mm256_set1_epi8('[')), ends)));
}

// The first bracket that opens a line in whole steps of sixty-four bytes from `pos` (the byte
// before it in the text), or npos with `pos` moved to where the steps end.
[[gnu::target("avx2")]] std::size_t BracketLineAvx2(const char* data, std::size_t size,
                                                    std::size_t& pos) {
    for (; pos + 64 <= size; pos += 64) {
        const std::uint64_t found =
            BracketLineStarts32(data + pos) |
            (static_cast<std::uint64_t>(BracketLineStarts32(data + pos + 32)) << 32);
        if (found != 0) {
            return pos + static_cast<std::size_t>(std::countr_zero(found));
        }
    }
    return std::string_view::npos;
}

}  // namespace
#endif

// The start of the first line at or after `from` (itself a line start) that opens with "[":
// only such a line can be a section header. A line starts after every CR and LF, so such a
// "[" is one that follows a line end. Where the processor compares sixteen bytes at once
// (SSE2, on every x86-64), each "[" and the byte before it are tested together, thirty-two
// bytes a step: a bracket inside a line (a key such as BotNames[0], on most lines of a bot
// section) costs nothing of its own; where it compares thirty-two (AVX2), sixty-four a step.
// Elsewhere, and for the last few bytes, with memchr.
std::size_t IniDocument::NextBracketLine(std::size_t from) const {
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    if (from >= size) {
        return std::string_view::npos;
    }
    if (data[from] == '[') {
        return from;
    }
    std::size_t pos = from + 1;  // from here on the byte before each position is in the text
#ifdef ZANDOR_WIDE_COMPARE
    if (ComparesThirtyTwoBytes()) {
        if (const std::size_t found = BracketLineAvx2(data, size, pos);
            found != std::string_view::npos) {
            return found;
        }
    }
#endif
#ifdef __SSE2__
    for (; pos + 32 <= size; pos += 32) {
        const unsigned found =
            BracketLineStarts(data + pos) | (BracketLineStarts(data + pos + 16) << 16);
        if (found != 0) {
            return pos + static_cast<std::size_t>(std::countr_zero(found));
        }
    }
#endif
    while (pos < size) {
        const void* found = std::memchr(data + pos, '[', size - pos);
        if (found == nullptr) {
            break;
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (data[at - 1] == '\n' || data[at - 1] == '\r') {
            return at;
        }
        pos = at + 1;
    }
    return std::string_view::npos;
}

void IniDocument::ScanHeaders() const {
    if (scanned_) {
        return;
    }
    scanned_ = true;
    // A large file repeats a few names hundreds of times: each is folded into one buffer, and
    // only a name not seen before makes a key of its own.
    std::string folded;
    for (std::size_t pos = 0; pos < text_.size();) {
        const std::size_t start = NextBracketLine(pos);
        if (start == std::string_view::npos) {
            break;
        }
        const Line line = LineAt(start);
        if (const auto name = HeaderName(text_.substr(line.begin, line.end - line.begin))) {
            folded.resize(name->size());
            std::transform(name->begin(), name->end(), folded.begin(), FoldLetter);
            auto found = headers_.find(folded);
            if (found == headers_.end()) {
                found = headers_.emplace(folded, std::vector<Line>()).first;
            }
            found->second.push_back(line);
        }
        pos = line.next;
    }
}

}  // namespace zandor
