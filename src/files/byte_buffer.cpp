/*
 * Owns a block of raw bytes and tracks the size in use apart from the capacity. Blocks are
 * allocated in WithCapacity, which leaves them uninitialised, and freed in Release. Moves hand the
 * block over and leave the source empty, so one buffer owns it at a time.
 */
#include "files/byte_buffer.h"

#include <cstring>
#include <utility>

#include "files/memory_pages.h"

namespace zandor {

namespace {

// Below this, faulting the pages in one by one costs nothing worth a system call.
constexpr std::size_t kPrefaultThreshold = 256 * 1024;

}  // namespace

ByteBuffer::ByteBuffer(std::string_view bytes) : ByteBuffer(WithCapacity(bytes.size())) {
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!bytes.empty()) {
        std::memcpy(data_, bytes.data(), bytes.size());
    }
    size_ = bytes.size();
}

ByteBuffer ByteBuffer::WithCapacity(std::size_t capacity) {
    ByteBuffer buffer;
    if (capacity > 0) {
        buffer.data_ = new char[capacity];  // left uninitialised on purpose
        if (capacity >= kPrefaultThreshold) {
            PrefaultPages(buffer.data_, capacity);
        }
    }
    buffer.capacity_ = capacity;
    return buffer;
}

ByteBuffer::~ByteBuffer() {
    Release();
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

// `capacity` must be at least size_, as all bytes in use are copied. The old block is freed only
// once the new one exists, so a bad_alloc leaves the buffer unchanged.
void ByteBuffer::Grow(std::size_t capacity) {
    ByteBuffer larger = WithCapacity(capacity);
    if (size_ > 0) {
        std::memcpy(larger.data_, data_, size_);
    }
    larger.size_ = size_;
    *this = std::move(larger);
}

void ByteBuffer::Release() noexcept {
    delete[] data_;
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
}

}  // namespace zandor
