// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zandor {

// Reads little-endian values from a range of the bytes; once a read would pass the range's
// end, it fails and every later read gives 0.
class PackageReader {
public:
    PackageReader(std::string_view bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes.substr(0, std::min(end, bytes.size()))),
          at_(begin),
          ok_(begin <= end && end <= bytes.size()) {}

    bool Ok() const { return ok_; }
    std::size_t Left() const { return ok_ ? bytes_.size() - at_ : 0; }

    std::string_view Bytes(std::size_t count) {
        if (!ok_ || Left() < count) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    std::uint32_t Unsigned(std::size_t width) {
        const std::string_view taken = Bytes(width);
        std::uint32_t value = 0;
        for (std::size_t i = taken.size(); i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(taken[i]);
        }
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return Unsigned(4); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // The package's compact index: 1 to 5 bytes; the first holds the sign (0x80), a "more"
    // bit (0x40) and 6 bits, the next three 7 bits and a "more" bit (0x80) each, the fifth
    // the last bits. A value beyond 31 bits fails.
    std::int32_t Compact() {
        const std::uint8_t first = U8();
        std::uint32_t value = first & 0x3Fu;
        bool more = (first & 0x40u) != 0;
        for (int shift = 6; more && ok_; shift += 7) {
            const std::uint8_t next = U8();
            if (shift == 27) {
                if (next >= 0x10) {
                    ok_ = false;
                }
                value |= static_cast<std::uint32_t>(next) << shift;
                break;
            }
            value |= static_cast<std::uint32_t>(next & 0x7Fu) << shift;
            more = (next & 0x80u) != 0;
        }
        if (!ok_) {
            return 0;
        }
        const auto magnitude = static_cast<std::int32_t>(value);
        return (first & 0x80u) != 0 ? -magnitude : magnitude;
    }

private:
    std::string_view bytes_;
    std::size_t at_;
    bool ok_;
};

}  // namespace zandor
