// JSON for records that declare FIELDS (engine/core/fields.h): JsonRead and JsonWrite of one record, and of a
// bare array of records (a table), plus JsonValue for JSON of no fixed shape. The parser stays inside
// engine/core's .cpp files.
//
// Reading never throws to the caller. Missing keys and nulls keep the defaults, unknown keys are ignored,
// integers are accepted as floats, and a float in an integer field is an error. Every error names the source,
// the line and column for a text that does not parse, and the field path ("listDoor[2].position.x").
// Writing is compact, keys in declaration order (base fields first), every field written, floats in their
// shortest round-trip form with ".0" when integral.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

// Nesting deeper than this is refused, so that no input can exhaust the stack.
inline constexpr int kJsonMaxDepth = 512;

struct JsonError {
    std::string source;
    // 1-based; 0 when the error belongs to a field rather than to a place in the text.
    int line = 0;
    int column = 0;
    // Empty for the top level.
    std::string path;
    std::string message;
    // How many errors the read found; only the first is described.
    int count = 0;

    // "stage.json:3:14: listDoor[2].position.x: expected a number".
    std::string ToString() const;
};

// Turns reference paths into objects and back; the scene and asset loaders implement it.
class JsonRefResolver {
public:
    virtual ~JsonRefResolver() = default;
    // Points ref at the object at path, which must be of the given type; false when there is none. A resolver
    // may also keep the ref and fill it once the whole file is read.
    virtual bool Resolve(std::string_view path, const std::type_info& type, RefBase& ref) = 0;
    // The path of ref's target; "" for none.
    virtual std::string PathOf(const RefBase& ref) = 0;
};

class JsonFieldReader final : public FieldReader {
public:
    JsonFieldReader(std::string_view text, std::string_view sourceName, JsonRefResolver* resolver);
    ~JsonFieldReader() override;
    // False when the text is not JSON; nothing should be read then.
    bool Parsed() const;
    // True when no error was found; fills error with the first one otherwise.
    bool Finish(JsonError* error) const;

    bool Enter(const char* name) override;
    void Leave() override;
    bool IsNull() override;
    bool IsRecord() override;
    void Read(bool& v) override;
    void Read(int32_t& v) override;
    void Read(uint32_t& v) override;
    void Read(int64_t& v) override;
    void Read(uint64_t& v) override;
    void Read(float& v) override;
    void Read(double& v) override;
    void Read(std::string& v) override;
    size_t BeginArray() override;
    void EnterElement(size_t index) override;
    void LeaveElement() override;
    void ReadRef(RefBase& ref, const std::type_info& type) override;
    void Fail(std::string_view message) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class JsonFieldWriter final : public FieldWriter {
public:
    explicit JsonFieldWriter(JsonRefResolver* resolver = nullptr) : resolver_(resolver) {}
    std::string Take() { return std::move(out_); }

    void Key(const char* name) override;
    void Write(bool v) override;
    void Write(int32_t v) override;
    void Write(uint32_t v) override;
    void Write(int64_t v) override;
    void Write(uint64_t v) override;
    void Write(float v) override;
    void Write(double v) override;
    void Write(std::string_view v) override;
    void BeginRecord() override;
    void EndRecord() override;
    void BeginArray() override;
    void EndArray() override;
    void WriteRef(const RefBase& ref) override;

private:
    void BeforeValue();

    std::string out_;
    // One entry an open record or array: true until its first member is written.
    std::vector<bool> first_;
    bool afterKey_ = false;
    JsonRefResolver* resolver_;
};

// Reads JSON text into a record; see the top of this file for the rules. On a text that does not parse the
// record is untouched; on a field error the other fields are still read.
template <class T>
bool JsonRead(std::string_view text, T& record, JsonError* error = nullptr, std::string_view sourceName = {},
              JsonRefResolver* resolver = nullptr) {
    try {
        JsonFieldReader reader(text, sourceName, resolver);
        if (reader.Parsed()) ReadValue(reader, record);
        return reader.Finish(error);
    } catch (const std::exception& e) {
        if (error) *error = JsonError{std::string(sourceName), 0, 0, {}, e.what(), 1};
        return false;
    }
}

// A table: one bare JSON array of records.
template <class T>
bool JsonReadList(std::string_view text, std::vector<T>& list, JsonError* error = nullptr,
                  std::string_view sourceName = {}, JsonRefResolver* resolver = nullptr) {
    return JsonRead(text, list, error, sourceName, resolver);
}

template <class T>
std::string JsonWrite(const T& record, JsonRefResolver* resolver = nullptr) {
    JsonFieldWriter writer(resolver);
    WriteValue(writer, record);
    return writer.Take();
}

template <class T>
std::string JsonWriteList(const std::vector<T>& list, JsonRefResolver* resolver = nullptr) {
    return JsonWrite(list, resolver);
}

// Calls each(key, value) for every string value in the text, in order, without building the document: key is the
// member name it stands under, empty in an array. False when the text is not JSON (what came before was seen).
bool JsonEachString(std::string_view text, const std::function<void(std::string_view key, std::string& value)>& each);

// JSON of no fixed shape: objects keep their keys in insertion order. Getters never throw: a missing member
// or element is null, and a value of another type gives the fallback.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    struct Member;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool v);
    JsonValue(int v);
    JsonValue(int64_t v);
    JsonValue(double v);
    JsonValue(std::string_view v);
    JsonValue(const char* v);
    JsonValue(const std::string& v);
    static JsonValue Array();
    static JsonValue Object();
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    // False, with out untouched, when the text is not JSON or nests deeper than kJsonMaxDepth.
    static bool Parse(std::string_view text, JsonValue& out, JsonError* error = nullptr,
                      std::string_view sourceName = {});
    // Compact text.
    std::string Dump() const;

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    bool GetBool(bool fallback = false) const;
    double GetDouble(double fallback = 0.0) const;
    float GetFloat(float fallback = 0.0f) const;
    // Whole numbers within range only.
    int GetInt(int fallback = 0) const;
    int64_t GetInt64(int64_t fallback = 0) const;
    std::string GetString(std::string_view fallback = {}) const;

    // Elements of an array or members of an object; 0 otherwise.
    size_t Size() const;
    const JsonValue& operator[](size_t index) const;
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue* Find(std::string_view key) const;
    const std::vector<JsonValue>& Elements() const;
    const std::vector<Member>& Members() const;

    // Turns a null into an array or object as needed; on another type they do nothing.
    void Append(JsonValue v);
    // Replaces an existing member of that key in place.
    void Set(std::string_view key, JsonValue v);

private:
    void DumpTo(std::string& out) const;

    Type type_ = Type::Null;
    bool bool_ = false;
    bool integral_ = false;
    int64_t int_ = 0;
    double number_ = 0.0;
    std::string string_;
    std::vector<JsonValue> elements_;
    std::vector<Member> members_;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

}  // namespace harrow
