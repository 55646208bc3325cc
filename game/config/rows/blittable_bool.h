// The one-byte boolean of every fixed-layout record that a worker job reads or writes: the job system copies
// such records bytewise, so they hold no C++ bool of unknown size. Any non-zero byte is true.
#pragma once

#include <cstdint>

namespace harrow {

struct BlittableBool {
    uint8_t Value = 0;

    constexpr BlittableBool() = default;
    // The byte is kept as it is, so 2 stays 2 and still reads true.
    constexpr explicit BlittableBool(uint8_t value) : Value(value) {}
    constexpr BlittableBool(bool value) : Value(value ? 1 : 0) {}

    constexpr operator bool() const { return Value != 0; }

    template <class V>
    void VisitFields(V& v) {
        v("Value", Value);
    }
};

static_assert(sizeof(BlittableBool) == 1);

}  // namespace harrow
