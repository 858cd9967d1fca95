#pragma once

#include <cstddef>
#include <string_view>

namespace zandor {

// A file's bytes. The storage is never zero-filled by the program before a read fills it, and
// a large buffer gets its pages mapped in one step rather than one fault per page, so that
// reading a large file costs little more than the copy the system makes.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string_view bytes);
    ~ByteBuffer();
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // Room for `capacity` bytes, none of them in use yet. Throws std::bad_alloc.
    static ByteBuffer WithCapacity(std::size_t capacity);

    char* Data() { return data_; }
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::string_view View() const { return {data_, size_}; }

    void SetSize(std::size_t size) { size_ = size; }

    // More room, keeping the bytes in use.
    void Grow(std::size_t capacity);

    void Clear() { *this = ByteBuffer(); }

private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace zandor
