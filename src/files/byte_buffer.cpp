#include "files/byte_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace zandor {

namespace {

// Below this, faulting the pages in one by one costs nothing worth a system call.
constexpr std::size_t kPrefaultThreshold = 256 * 1024;

// Maps the pages of a fresh large buffer in one step instead of one page fault for every
// 4 KiB that the read fills. Memory the allocator reuses is mapped already, and then this
// costs next to nothing. Where the system cannot do it, the pages fault in as usual.
void Prefault(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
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
    if (capacity > 0) {
        buffer.data_ = new char[capacity];  // left uninitialised on purpose
        if (capacity >= kPrefaultThreshold) {
            Prefault(buffer.data_, capacity);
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
