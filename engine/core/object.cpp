#include "engine/core/object.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace harrow {
namespace {
std::atomic<int> nextInstanceId{1};

// A crowd's passes read one kind of part of every unit in turn: the cores behind their Refs, then their brains,
// their records, their animators. Kept in slabs by size, objects of one kind made one after another sit side by
// side instead of a whole unit's worth of other parts apart, so such a pass walks a few pages at a steady stride
// that the processor reads ahead. Blocks return to a free list of their size and are reused; the slabs live for
// the process. Builds with the address or thread checker take every block from the heap, so that those tools
// still see each block's life.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPackBlocks = false;
#else
constexpr bool kPackBlocks = true;
#endif

constexpr size_t kAlign = alignof(std::max_align_t);
// Larger objects are rare and come from the heap.
constexpr size_t kLargestBlock = 4096;
constexpr size_t kSlabBytes = 64 * 1024;

#if defined(__linux__)
// The slabs are cut one after another from large regions that ask for the system's large pages. A crowd's step
// touches a few lines in each of thousands of slabs; at the small page size their pages are more than the
// processor keeps translated, and every page walk costs as much as a miss.
constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kRegionBytes = 16 * kLargePage;

class SlabSource {
public:
    static std::byte* Take(size_t bytes) {
        static SlabSource source;
        std::lock_guard<std::mutex> lock(source.mutex_);
        if (source.left_ < bytes && !source.NewRegion()) return nullptr;
        std::byte* slab = source.next_;
        source.next_ += bytes;
        source.left_ -= bytes;
        return slab;
    }

private:
    bool NewRegion() {
        void* p = mmap(nullptr, kRegionBytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        auto at = reinterpret_cast<uintptr_t>(p);
        auto* start = reinterpret_cast<std::byte*>((at + kLargePage - 1) & ~(kLargePage - 1));
        // Only advice: without large pages the region works the same.
        madvise(start, kRegionBytes, MADV_HUGEPAGE);
        next_ = start;
        left_ = kRegionBytes;
        return true;
    }

    std::mutex mutex_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};
#endif

// Blocks of one size.
class BlockPool {
public:
    void* Take(size_t blockSize) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_.empty()) Grow(blockSize);
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    void Give(void* block) {
        std::lock_guard<std::mutex> lock(mutex_);
        free_.push_back(block);
    }

private:
    void Grow(size_t blockSize) {
        const size_t count = std::max<size_t>(16, kSlabBytes / blockSize);
        std::byte* slab = nullptr;
#if defined(__linux__)
        slab = SlabSource::Take(blockSize * count);
#endif
        if (!slab) {
            // Operator new aligns to kAlign already.
            slabs_.push_back(std::make_unique<std::byte[]>(blockSize * count));
            slab = slabs_.back().get();
        }
        // Handed out from the slab's start, so that objects made together are neighbours.
        for (size_t i = count; i-- > 0;) free_.push_back(slab + i * blockSize);
    }

    std::mutex mutex_;
    std::vector<void*> free_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

class BlockPools {
public:
    // Never destroyed: a Ref in a static may release its core after every other static is gone.
    static BlockPools& Get() {
        alignas(BlockPools) static std::byte storage[sizeof(BlockPools)];
        static BlockPools* pools = ::new (storage) BlockPools();
        return *pools;
    }
    static bool Packs(size_t size) { return kPackBlocks && size <= kLargestBlock; }

    void* Take(size_t size) {
        if (!Packs(size)) return ::operator new(size);
        return pools_[Class(size)].Take(Class(size) * kAlign);
    }
    void Give(void* block, size_t size) {
        if (!Packs(size)) {
            ::operator delete(block);
            return;
        }
        pools_[Class(size)].Give(block);
    }

private:
    static size_t Class(size_t size) { return (std::max<size_t>(size, 1) + kAlign - 1) / kAlign; }

    BlockPool pools_[kLargestBlock / kAlign + 1];
};

template <class T>
struct CoreAllocator {
    using value_type = T;
    CoreAllocator() = default;
    template <class U>
    CoreAllocator(const CoreAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(BlockPools::Get().Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { BlockPools::Get().Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const CoreAllocator<U>&) const {
        return true;
    }
};

}  // namespace

Object::Object() : core_(std::allocate_shared<ObjectCore>(CoreAllocator<ObjectCore>{})), instanceId_(nextInstanceId++) {
    core_->target = this;
}

Object::~Object() {
    core_->destroyed = true;
    core_->target = nullptr;
}

void* Object::operator new(size_t size) {
    return BlockPools::Get().Take(size);
}

void Object::operator delete(void* block, size_t size) {
    BlockPools::Get().Give(block, size);
}

void RefBase::ThrowDead() const {
    throw DeadReference(core_ ? "use of a destroyed object" : "use of an unset reference");
}

}  // namespace harrow
