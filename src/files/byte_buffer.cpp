#include "files/byte_buffer.h"

#include <sys/mman.h>

#include <cstring>
#include <new>
#include <utility>

namespace zandor {

namespace {

// Below this a plain allocation is as fast; above it, mapping all pages at once saves a
// page fault for every 4 KiB that the read fills.
constexpr std::size_t kMapThreshold = 256 * 1024;

char* MapPages(std::size_t capacity) {
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;
#endif
    void* pages = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, flags, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return static_cast<char*>(pages);
}

}  // namespace

ByteBuffer::ByteBuffer(std::string_view bytes) : ByteBuffer(WithCapacity(bytes.size())) {
    if (!bytes.empty()) {
        std::memcpy(data_, bytes.data(), bytes.size());
    }
    size_ = bytes.size();
}

ByteBuffer ByteBuffer::WithCapacity(std::size_t capacity) {
    ByteBuffer buffer;
    if (capacity >= kMapThreshold) {
        buffer.data_ = MapPages(capacity);
        buffer.mapped_ = true;
    } else if (capacity > 0) {
        buffer.data_ = new char[capacity];  // left uninitialised on purpose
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
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void ByteBuffer::Grow(std::size_t capacity) {
    ByteBuffer larger = WithCapacity(capacity);
    if (size_ > 0) {
        std::memcpy(larger.data_, data_, size_);
    }
    larger.size_ = size_;
    *this = std::move(larger);
}

void ByteBuffer::Release() noexcept {
    if (mapped_) {
        ::munmap(data_, capacity_);
    } else {
        delete[] data_;
    }
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
    mapped_ = false;
}

}  // namespace zandor
