#include "engine/core/object.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace harrow {
namespace {
std::atomic<int> nextInstanceId{1};

// The cores of all objects are read on every use of a Ref. Kept in slabs of their own, the cores of a crowd's
// thousands of components sit together in a few pages instead of one cold line between the components
// themselves. Blocks return to a free list and are reused; the slabs live for the process. Builds with the
// address or thread checker take cores from the heap, so that those tools still see each block's life.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPackCores = false;
#else
constexpr bool kPackCores = true;
#endif

class CoreSlabs {
public:
    static constexpr size_t kAlign = alignof(std::max_align_t);

    // Never destroyed: a Ref in a static may release its core after every other static is gone.
    static CoreSlabs& Get() {
        alignas(CoreSlabs) static std::byte storage[sizeof(CoreSlabs)];
        static CoreSlabs* slabs = ::new (storage) CoreSlabs();
        return *slabs;
    }

    void* Take(size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (blockSize_ == 0) blockSize_ = (size + kAlign - 1) / kAlign * kAlign;
        if (size > blockSize_) return ::operator new(size);
        if (free_.empty()) Grow();
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    void Give(void* block, size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (size > blockSize_) {
            ::operator delete(block);
            return;
        }
        free_.push_back(block);
    }

private:
    static constexpr size_t kBlocksPerSlab = 1024;

    void Grow() {
        // Operator new aligns to kAlign already.
        slabs_.push_back(std::make_unique<std::byte[]>(blockSize_ * kBlocksPerSlab));
        std::byte* slab = slabs_.back().get();
        // Handed out from the slab's start, so that objects made together get neighbouring cores.
        for (size_t i = kBlocksPerSlab; i-- > 0;) free_.push_back(slab + i * blockSize_);
    }

    std::mutex mutex_;
    size_t blockSize_ = 0;
    std::vector<void*> free_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

template <class T>
struct CoreAllocator {
    using value_type = T;
    CoreAllocator() = default;
    template <class U>
    CoreAllocator(const CoreAllocator<U>&) {}
    T* allocate(size_t n) {
        if (!kPackCores || n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(CoreSlabs::Get().Take(sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (!kPackCores || n != 1) {
            ::operator delete(p);
            return;
        }
        CoreSlabs::Get().Give(p, sizeof(T));
    }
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

void RefBase::ThrowDead() const {
    throw DeadReference(core_ ? "use of a destroyed object" : "use of an unset reference");
}

}  // namespace harrow
