// SPDX-License-Identifier: MIT
#pragma once

// A large text is searched thirty-two bytes at a time where the processor compares that many
// at once (AVX2): the code for it is built on x86-64 by GCC and Clang (ZANDOR_WIDE_COMPARE)
// and taken where ComparesThirtyTwoBytes says so.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZANDOR_WIDE_COMPARE 1
#include <immintrin.h>
// The GNU C library tells what it found when the program started (its header is C, which
// only GCC also reads as C++).
#if !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define ZANDOR_WIDE_COMPARE_FROM_LIBC 1
#endif

namespace zandor {

// Whether AVX2 may be used: where the C library tells, as it uses it itself (so that
// GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2 turns it off, as a test does); else as the compiler's
// own look at the processor finds.
inline bool ComparesThirtyTwoBytes() {
#ifdef ZANDOR_WIDE_COMPARE_FROM_LIBC
    return CPU_FEATURE_ACTIVE(AVX2);
#else
    return __builtin_cpu_supports("avx2");
#endif
}

}  // namespace zandor
#endif
