// Fields are declared once a type, in one list:
//
//     struct InfoDoor {
//         FIELDS(type, isOpen, position)
//         int type = 0; bool isOpen = false; Vector3 position;
//     };
//
// FIELDS writes a template VisitFields(v) that calls v("name", member) in the written order; a derived type
// uses FIELDS_WITH_BASE(Base, ...) so that the base's fields come first. That one list serves reading and
// writing records (FieldReader, FieldWriter, implemented over JSON by engine/assets), copying a template or a
// live object field by field (CopyValue), and remapping the references of a copy onto the copy (RemapValue).
//
// Supported member types: bool, integers, float, double, std::string, enums (stored as their number), records
// with FIELDS, std::vector and std::array of those, std::shared_ptr of a record (a shared record with identity,
// copied deeply), and Ref<T> (an object or asset, stored as a path).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

#define HARROW_FIELDS_PARENS ()
#define HARROW_FIELDS_EXPAND(...) \
    HARROW_FIELDS_EXPAND3(HARROW_FIELDS_EXPAND3(HARROW_FIELDS_EXPAND3(HARROW_FIELDS_EXPAND3(__VA_ARGS__))))
#define HARROW_FIELDS_EXPAND3(...) \
    HARROW_FIELDS_EXPAND2(HARROW_FIELDS_EXPAND2(HARROW_FIELDS_EXPAND2(HARROW_FIELDS_EXPAND2(__VA_ARGS__))))
#define HARROW_FIELDS_EXPAND2(...) \
    HARROW_FIELDS_EXPAND1(HARROW_FIELDS_EXPAND1(HARROW_FIELDS_EXPAND1(HARROW_FIELDS_EXPAND1(__VA_ARGS__))))
#define HARROW_FIELDS_EXPAND1(...) __VA_ARGS__
#define HARROW_FIELDS_FOR_EACH(macro, ...) \
    __VA_OPT__(HARROW_FIELDS_EXPAND(HARROW_FIELDS_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define HARROW_FIELDS_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(HARROW_FIELDS_FOR_EACH_AGAIN HARROW_FIELDS_PARENS(macro, __VA_ARGS__))
#define HARROW_FIELDS_FOR_EACH_AGAIN() HARROW_FIELDS_FOR_EACH_HELPER
#define HARROW_FIELDS_VISIT_ONE(name) harrowVisitor(#name, name);

#define FIELDS(...)                                                  \
    template <class HarrowVisitor>                                   \
    void VisitFields(HarrowVisitor& harrowVisitor) {                 \
        HARROW_FIELDS_FOR_EACH(HARROW_FIELDS_VISIT_ONE, __VA_ARGS__) \
    }                                                                \
    static constexpr bool kHarrowHasFields = true;

#define FIELDS_WITH_BASE(Base, ...)                                  \
    template <class HarrowVisitor>                                   \
    void VisitFields(HarrowVisitor& harrowVisitor) {                 \
        Base::VisitFields(harrowVisitor);                            \
        HARROW_FIELDS_FOR_EACH(HARROW_FIELDS_VISIT_ONE, __VA_ARGS__) \
    }                                                                \
    static constexpr bool kHarrowHasFields = true;

namespace harrow {

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

struct FieldNameCollector {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

template <class T>
concept HasFields = requires(T& t, FieldProbe& p) {
    t.VisitFields(p);
};

// Reads one value at a time from a tree of keyed records; engine/assets implements it over JSON.
// Errors are reported through Fail with the reader's own location; reading goes on with defaults.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // Steps into a member of the current record. False when absent: the field keeps its default.
    virtual bool Enter(const char* name) = 0;
    virtual void Leave() = 0;
    virtual bool IsNull() = 0;
    virtual bool IsRecord() = 0;
    virtual void Read(bool& v) = 0;
    virtual void Read(int32_t& v) = 0;
    virtual void Read(uint32_t& v) = 0;
    virtual void Read(int64_t& v) = 0;
    virtual void Read(uint64_t& v) = 0;
    virtual void Read(float& v) = 0;
    virtual void Read(double& v) = 0;
    virtual void Read(std::string& v) = 0;
    // The length of the current array (0, reported, when it is not one); then each element in turn.
    virtual size_t BeginArray() = 0;
    virtual void EnterElement(size_t index) = 0;
    virtual void LeaveElement() = 0;
    // A reference is stored as a path; the reader resolves it, possibly after the whole file is read.
    virtual void ReadRef(RefBase& ref, const std::type_info& type) = 0;
    virtual void Fail(std::string_view message) = 0;
};

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void Key(const char* name) = 0;
    virtual void Write(bool v) = 0;
    virtual void Write(int32_t v) = 0;
    virtual void Write(uint32_t v) = 0;
    virtual void Write(int64_t v) = 0;
    virtual void Write(uint64_t v) = 0;
    virtual void Write(float v) = 0;
    virtual void Write(double v) = 0;
    virtual void Write(std::string_view v) = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;
    virtual void WriteRef(const RefBase& ref) = 0;
};

// Points each reference of a copy at the copy's own object where the original pointed inside the original.
class RefRemapper {
public:
    virtual ~RefRemapper() = default;
    virtual void Remap(RefBase& ref) = 0;
};

// Every overload is declared before any is defined, so that nested members find the right one.
template <class T>
void ReadValue(FieldReader& r, T& v);
template <class T>
void ReadValue(FieldReader& r, std::vector<T>& v);
template <class T, size_t N>
void ReadValue(FieldReader& r, std::array<T, N>& v);
template <class T>
void ReadValue(FieldReader& r, std::shared_ptr<T>& v);
template <class T>
void WriteValue(FieldWriter& w, const T& v);
template <class T>
void WriteValue(FieldWriter& w, const std::vector<T>& v);
template <class T, size_t N>
void WriteValue(FieldWriter& w, const std::array<T, N>& v);
template <class T>
void WriteValue(FieldWriter& w, const std::shared_ptr<T>& v);
template <class T>
void CopyValue(T& dst, const T& src);
template <class T>
void CopyValue(std::vector<T>& dst, const std::vector<T>& src);
template <class T>
void CopyValue(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src);
template <class T>
void CopyValue(std::vector<std::shared_ptr<T>>& dst, const std::vector<std::shared_ptr<T>>& src);
template <class T>
void RemapValue(RefRemapper& m, T& v);
template <class T>
void RemapValue(RefRemapper& m, std::vector<T>& v);
template <class T, size_t N>
void RemapValue(RefRemapper& m, std::array<T, N>& v);
template <class T>
void RemapValue(RefRemapper& m, std::shared_ptr<T>& v);
template <class T>
void RemapValue(RefRemapper& m, std::vector<std::shared_ptr<T>>& v);

// Whether an object is of a reference field's target type; loaders use it to pick the right component of an
// object named by a path. ReadValue registers one for each Ref<T> type it meets.
using ObjectMatcher = bool (*)(const Object*);
void RegisterRefMatcher(const std::type_info& type, ObjectMatcher matcher);
ObjectMatcher FindRefMatcher(const std::type_info& type);

template <class T>
struct RefMatcherRegistration {
    RefMatcherRegistration() {
        RegisterRefMatcher(typeid(T), [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
    }
};

// ---- reading ----

struct ReadVisitor {
    FieldReader& reader;
    template <class T>
    void operator()(const char* name, T& field) {
        if (reader.Enter(name)) {
            ReadValue(reader, field);
            reader.Leave();
        }
    }
};

template <class T>
void ReadValue(FieldReader& r, T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                  std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
        r.Read(v);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        int64_t i = 0;
        r.Read(i);
        v = static_cast<T>(i);
    } else if constexpr (HasFields<T>) {
        if (r.IsNull()) return;
        if (!r.IsRecord()) {
            r.Fail("expected a record");
            return;
        }
        ReadVisitor visitor{r};
        v.VisitFields(visitor);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        static const RefMatcherRegistration<typename T::Target> registration;
        r.ReadRef(v, typeid(typename T::Target));
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be a field");
    }
}

template <class T>
void ReadValue(FieldReader& r, std::vector<T>& v) {
    size_t n = r.BeginArray();
    v.clear();
    v.resize(n);
    for (size_t i = 0; i < n; i++) {
        r.EnterElement(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            ReadValue(r, b);
            v[i] = b;
        } else {
            ReadValue(r, v[i]);
        }
        r.LeaveElement();
    }
}

template <class T, size_t N>
void ReadValue(FieldReader& r, std::array<T, N>& v) {
    size_t n = r.BeginArray();
    for (size_t i = 0; i < n && i < N; i++) {
        r.EnterElement(i);
        ReadValue(r, v[i]);
        r.LeaveElement();
    }
}

template <class T>
void ReadValue(FieldReader& r, std::shared_ptr<T>& v) {
    if (r.IsNull()) return;
    if (!v) v = std::make_shared<T>();
    ReadValue(r, *v);
}

template <class T>
void ReadFields(FieldReader& r, T& record) {
    ReadVisitor visitor{r};
    record.VisitFields(visitor);
}

// ---- writing ----

struct WriteVisitor {
    FieldWriter& writer;
    template <class T>
    void operator()(const char* name, T& field) {
        writer.Key(name);
        WriteValue(writer, field);
    }
};

template <class T>
void WriteValue(FieldWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                  std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, uint64_t>) {
        w.Write(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Write(std::string_view(v));
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        w.Write(static_cast<int64_t>(v));
    } else if constexpr (HasFields<T>) {
        w.BeginRecord();
        WriteVisitor visitor{w};
        const_cast<T&>(v).VisitFields(visitor);
        w.EndRecord();
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        w.WriteRef(v);
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be a field");
    }
}

template <class T>
void WriteValue(FieldWriter& w, const std::vector<T>& v) {
    w.BeginArray();
    for (size_t i = 0; i < v.size(); i++) {
        if constexpr (std::is_same_v<T, bool>) {
            WriteValue(w, static_cast<bool>(v[i]));
        } else {
            WriteValue(w, v[i]);
        }
    }
    w.EndArray();
}

template <class T, size_t N>
void WriteValue(FieldWriter& w, const std::array<T, N>& v) {
    w.BeginArray();
    for (const T& e : v) WriteValue(w, e);
    w.EndArray();
}

// An absent shared record is written as a default one, so files always carry every field.
template <class T>
void WriteValue(FieldWriter& w, const std::shared_ptr<T>& v) {
    if (v) {
        WriteValue(w, *v);
    } else {
        WriteValue(w, T{});
    }
}

template <class T>
void WriteFields(FieldWriter& w, T& record) {
    WriteVisitor visitor{w};
    record.VisitFields(visitor);
}

// ---- copying ----

struct FieldAddressCollector {
    std::vector<const void*> addresses;
    template <class T>
    void operator()(const char*, T& field) {
        addresses.push_back(&field);
    }
};

struct FieldCopier {
    const std::vector<const void*>& source;
    size_t next = 0;
    template <class T>
    void operator()(const char*, T& field) {
        CopyValue(field, *static_cast<const T*>(source[next++]));
    }
};

template <class T>
void CopyValue(T& dst, const T& src) {
    if constexpr (HasFields<T>) {
        FieldAddressCollector collector;
        collector.addresses.reserve(16);
        const_cast<T&>(src).VisitFields(collector);
        FieldCopier copier{collector.addresses};
        dst.VisitFields(copier);
    } else {
        dst = src;
    }
}

template <class T>
void CopyValue(std::vector<T>& dst, const std::vector<T>& src) {
    if constexpr (HasFields<T>) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); i++) CopyValue(dst[i], src[i]);
    } else {
        dst = src;
    }
}

// Shared records are copied deeply: a copied object owns its own records.
template <class T>
void CopyValue(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src) {
    if (!src) {
        dst.reset();
        return;
    }
    dst = std::make_shared<T>();
    CopyValue(*dst, *src);
}

template <class T>
void CopyValue(std::vector<std::shared_ptr<T>>& dst, const std::vector<std::shared_ptr<T>>& src) {
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); i++) CopyValue(dst[i], src[i]);
}

// ---- remapping ----

struct RemapVisitor {
    RefRemapper& remapper;
    template <class T>
    void operator()(const char*, T& field) {
        RemapValue(remapper, field);
    }
};

template <class T>
void RemapValue(RefRemapper& m, T& v) {
    if constexpr (std::is_base_of_v<RefBase, T>) {
        m.Remap(v);
    } else if constexpr (HasFields<T>) {
        RemapVisitor visitor{m};
        v.VisitFields(visitor);
    }
}

template <class T>
void RemapValue(RefRemapper& m, std::vector<T>& v) {
    if constexpr (std::is_base_of_v<RefBase, T> || HasFields<T>) {
        for (auto& e : v) RemapValue(m, e);
    }
}

template <class T, size_t N>
void RemapValue(RefRemapper& m, std::array<T, N>& v) {
    for (auto& e : v) RemapValue(m, e);
}

template <class T>
void RemapValue(RefRemapper& m, std::shared_ptr<T>& v) {
    if (v) RemapValue(m, *v);
}

template <class T>
void RemapValue(RefRemapper& m, std::vector<std::shared_ptr<T>>& v) {
    for (auto& e : v) RemapValue(m, e);
}

}  // namespace harrow
