/*
 * Expands the type manager's constant lists into one flat table of family, name and value, built
 * on the first call to All.
 */
#include "game/config/type_manager.h"

#include <array>

namespace harrow {

namespace {

#define HARROW_TM_ENTRY(name, value) TypeManagerConstant{currentFamily, #name, value},
#define HARROW_TM_COUNT(name, value) +1
#define HARROW_TM_COUNT_FAMILY(family, list) list(HARROW_TM_COUNT)

// Each constant adds +1, so families of 2 and 3 constants expand to 0 +1 +1 +1 +1 +1, which is 5.
constexpr size_t kConstantCount = 0 HARROW_TYPE_MANAGER_FAMILIES(HARROW_TM_COUNT_FAMILY);

// Each family block keeps the family's prefix beside each of its constants.
#define HARROW_TM_FAMILY_ENTRIES(family, list)                                     \
    {                                                                              \
        constexpr const char* currentFamily = family;                              \
        for (const TypeManagerConstant& c : {list(HARROW_TM_ENTRY)}) out[n++] = c; \
    }

// The size and the entries come from the same lists, so n ends exactly at kConstantCount.
std::array<TypeManagerConstant, kConstantCount> BuildTable() {
    std::array<TypeManagerConstant, kConstantCount> out{};
    size_t n = 0;
    HARROW_TYPE_MANAGER_FAMILIES(HARROW_TM_FAMILY_ENTRIES)
    return out;
}

}  // namespace

std::span<const TypeManagerConstant> TypeManager::All() {
    // Static, so the returned span stays valid after the call.
    static const std::array<TypeManagerConstant, kConstantCount> table = BuildTable();
    return table;
}

}  // namespace harrow
