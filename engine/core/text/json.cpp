// Parsing side of json.h: one event-driven builder for both the field reader and JsonValue, with a depth
// limit and the path and place of the first syntax error.
#include "engine/core/text/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/text/text.h"

namespace harrow {
namespace {

using Json = nlohmann::ordered_json;

struct Place {
    int line = 1;
    int column = 1;
};

// Line and column of the byte at offset, both from 1.
Place PlaceOf(std::string_view text, size_t offset) {
    Place p;
    for (size_t i = 0; i < offset && i < text.size(); i++) {
        if (text[i] == '\n') {
            p.line++;
            p.column = 1;
        } else {
            p.column++;
        }
    }
    return p;
}

// Offset of the first bracket that opens a level beyond the limit, skipping strings.
size_t TooDeepAt(std::string_view text) {
    // Runs after Builder has refused the text for its depth, so everything before the bracket
    // sought has already been accepted by the parser and a plain scan of quotes and brackets is
    // enough.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (inString) {
            // Skips the escaped byte, so that an escaped quote does not end the string.
            if (c == '\\') i++;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 512 this is the 513th open bracket, the same one at which
            // Builder::Open stops. The two conditions must change together, or the reported place
            // drifts from the real one.
            if (++depth > kJsonMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            depth--;
        }
    }
    return text.size();
}

// The message of a parser error without its own prefix and place, which the caller gives in its own form.
std::string CleanMessage(const std::string& what) {
    size_t column = what.find("column ");
    size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    if (colon == std::string::npos) colon = what.find("] ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The value types of the parser's events, as its event receivers name them.
struct SaxTypes {
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;
};

// Receives the parser's events and builds the document; keeps the path being read for error reports.
class Builder : public SaxTypes {
public:
    Json root;
    std::string errorMessage;
    std::string errorPath;
    // A 0-based byte offset, turned into line and column by ParseDocument.
    size_t errorOffset = 0;
    bool tooDeep = false;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) { return Put(Json(v)); }
    bool string(string_t& v) { return Put(Json(std::move(v))); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // The key arrives before its value and waits in the open object's frame, where Insert uses it
    // and Path reports it.
    bool key(string_t& k) {
        frames_.back().key = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        errorMessage = CleanMessage(e.what());
        // The parser gives the number of bytes read so far, so the last one read lies at position
        // - 1.
        errorOffset = position > 0 ? position - 1 : 0;
        errorPath = Path();
        return false;
    }

private:
    // A container still being filled. node points into root's tree and stays valid while the frame
    // is open: new values go into the innermost container, so a reallocation there can move its
    // closed children but none of the open ones.
    struct Frame {
        Json* node;
        std::string key;
        size_t index = 0;
    };

    Json* Insert(Json value) {
        if (frames_.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& top = frames_.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        // A repeated key finds the slot it already has, so the last value wins at the first one's
        // position: {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
        Json& slot = (*top.node)[top.key];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Insert(std::move(value));
        // The index moves on after the value is stored, so it names the element being read next.
        // In [1,[2,x]] the error at x is reported at [1][1].
        if (!frames_.empty()) frames_.back().index++;
        return true;
    }
    bool Open(Json value) {
        // Checked before inserting, so at most kJsonMaxDepth containers are ever open. Returning
        // false stops the parser without a parse_error event, which is why the path is saved here
        // and ParseDocument supplies the message.
        if (static_cast<int>(frames_.size()) >= kJsonMaxDepth) {
            tooDeep = true;
            errorPath = Path();
            return false;
        }
        Json* node = Insert(std::move(value));
        frames_.push_back({node, {}, 0});
        return true;
    }
    bool Close() {
        // The finished container's frame goes first; the count then belongs to its parent, for
        // which the container was one element.
        frames_.pop_back();
        if (!frames_.empty()) frames_.back().index++;
        return true;
    }
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            // Keys are joined with dots and indexes are not, as in listDoor[2].position. An object
            // whose first key has not been read adds nothing.
            if (f.node->is_array()) {
                path += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return path;
    }

    std::vector<Frame> frames_;
};

// Parses text into root; on failure fills error and returns false.
bool ParseDocument(std::string_view text, std::string_view source, Json& root, JsonError& error) {
    Builder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        builder.errorMessage = e.what();
    }
    if (ok) {
        root = std::move(builder.root);
        return true;
    }
    size_t offset = builder.errorOffset;
    if (builder.tooDeep) {
        // Open does not know its byte offset, so the text is scanned again, on this failure path
        // alone.
        offset = TooDeepAt(text);
        builder.errorMessage = "nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    }
    Place place = PlaceOf(text, offset);
    error = JsonError{std::string(source), place.line, place.column, builder.errorPath, builder.errorMessage, 1};
    return false;
}

// Hands each string value to a callback with the key it stands under; builds nothing.
class StringWalk : public SaxTypes {
public:
    // Keeps a reference to the callback, which must outlive the walk.
    explicit StringWalk(const std::function<void(std::string_view, std::string&)>& each) : each_(each) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(number_integer_t) { return true; }
    bool number_unsigned(number_unsigned_t) { return true; }
    bool number_float(number_float_t, const string_t&) { return true; }
    bool string(string_t& v) {
        // A string that is the whole document has no open container, so its key is empty. The key
        // view points into keys_ and is good just for the call.
        each_(keys_.empty() ? std::string_view() : std::string_view(keys_.back()), v);
        return true;
    }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& k) {
        keys_.back() = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // An array's elements stand under no key.
    bool Open() {
        // One entry for an open object or array, empty until a key arrives. It hides the outer
        // key: in {"a":["x"],"b":"y"}, x is handed over with an empty key and y with b.
        keys_.emplace_back();
        // The entry is already pushed, so <= refuses the 513th level, as Builder does with >=
        // before its push.
        return static_cast<int>(keys_.size()) <= kJsonMaxDepth;
    }
    bool Close() {
        keys_.pop_back();
        return true;
    }

    const std::function<void(std::string_view, std::string&)>& each_;
    std::vector<std::string> keys_;
};

}  // namespace

bool JsonEachString(std::string_view text, const std::function<void(std::string_view key, std::string& value)>& each) {
    StringWalk walk(each);
    try {
        // An exception derived from std::exception that the callback throws also ends the walk and
        // comes back as false.
        return Json::sax_parse(text.begin(), text.end(), &walk);
    } catch (const std::exception&) {
        return false;
    }
}

// The parsed tree and the reader's position in it. nodes starts with the root, which has no name,
// so it is one entry longer than path. The tree is not changed after parsing, which keeps the
// pointers in nodes valid.
struct JsonFieldReader::Impl {
    Json root;
    bool parsed = false;
    std::vector<const Json*> nodes;
    std::vector<std::string> path;
    // Describes the first error; errors counts all of them.
    JsonError first;
    int errors = 0;
    std::string source;
    // Not owned; may be null, and references are then left reset.
    JsonRefResolver* resolver = nullptr;

    const Json& Current() const { return *nodes.back(); }
    std::string PathText() const {
        std::string out;
        // Element parts are stored with their bracket, so the first character tells whether a dot
        // is needed.
        for (const std::string& part : path) out += (out.empty() || part[0] == '[') ? part : "." + part;
        return out;
    }
    template <class I>
    void ReadInteger(I& v, JsonFieldReader& reader) {
        // Each way out before the last line leaves v as it was, so a null or a bad number keeps
        // the field's default.
        const Json& j = Current();
        if (j.is_null()) return;
        if (j.is_number_float()) return reader.Fail("expected a whole number, found " + DoubleText(j.get<double>()));
        if (!j.is_number()) return reader.Fail("expected a whole number");
        bool fits = false;
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // the range is checked in the type that holds the number, before any narrowing. For
        // int32_t, 2147483648 exceeds the maximum and is refused; for uint32_t, -1 is below the
        // minimum of 0 and is refused.
        if (j.is_number_unsigned()) {
            fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
        } else {
            int64_t s = j.get<int64_t>();
            fits = s >= 0 ? static_cast<uint64_t>(s) <= static_cast<uint64_t>(std::numeric_limits<I>::max())
                          : s >= static_cast<int64_t>(std::numeric_limits<I>::min());
        }
        if (!fits) return reader.Fail("number out of range: " + j.dump());
        v = j.is_number_unsigned() ? static_cast<I>(j.get<uint64_t>()) : static_cast<I>(j.get<int64_t>());
    }
};

JsonFieldReader::JsonFieldReader(std::string_view text, std::string_view sourceName, JsonRefResolver* resolver)
    : impl_(std::make_unique<Impl>()) {
    impl_->source = std::string(sourceName);
    impl_->resolver = resolver;
    impl_->parsed = ParseDocument(text, sourceName, impl_->root, impl_->first);
    // A syntax error counts as the first error, so a later Fail cannot overwrite its line and
    // column.
    if (!impl_->parsed) impl_->errors = 1;
    // Pushed even when parsing failed: the root is then null, and Current still has something to
    // return.
    impl_->nodes.push_back(&impl_->root);
}

JsonFieldReader::~JsonFieldReader() = default;

bool JsonFieldReader::Parsed() const {
    return impl_->parsed;
}

bool JsonFieldReader::Finish(JsonError* error) const {
    if (impl_->errors == 0) return true;
    if (error) {
        *error = impl_->first;
        // first was stored with a count of 1; the real total is known here.
        error->count = impl_->errors;
    }
    return false;
}

// Leave must be called after a true result and not after a false one. A member that is present but
// null is entered, and the Read that follows then keeps the default.
bool JsonFieldReader::Enter(const char* name) {
    const Json& j = impl_->Current();
    if (!j.is_object()) return false;
    auto it = j.find(name);
    if (it == j.end()) return false;
    impl_->nodes.push_back(&*it);
    impl_->path.emplace_back(name);
    return true;
}

void JsonFieldReader::Leave() {
    impl_->nodes.pop_back();
    impl_->path.pop_back();
}

bool JsonFieldReader::IsNull() {
    return impl_->Current().is_null();
}
bool JsonFieldReader::IsRecord() {
    return impl_->Current().is_object();
}

void JsonFieldReader::Read(bool& v) {
    const Json& j = impl_->Current();
    if (j.is_boolean())
        v = j.get<bool>();
    else if (!j.is_null())
        Fail("expected true or false");
}
void JsonFieldReader::Read(int32_t& v) {
    impl_->ReadInteger(v, *this);
}
void JsonFieldReader::Read(uint32_t& v) {
    impl_->ReadInteger(v, *this);
}
void JsonFieldReader::Read(int64_t& v) {
    impl_->ReadInteger(v, *this);
}
void JsonFieldReader::Read(uint64_t& v) {
    impl_->ReadInteger(v, *this);
}

void JsonFieldReader::Read(float& v) {
    double d = 0.0;
    const Json& j = impl_->Current();
    if (j.is_null()) return;
    Read(d);
    // Read(double) has already reported a value of the wrong type; going on would store 0 in v.
    if (!j.is_number()) return;
    // Checked before the cast, since a double beyond the float range, such as 1e39, has no defined
    // conversion.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Fail("number out of range for a float");
    v = static_cast<float>(d);
}

void JsonFieldReader::Read(double& v) {
    const Json& j = impl_->Current();
    if (j.is_number())
        v = j.get<double>();
    else if (!j.is_null())
        Fail("expected a number");
}

void JsonFieldReader::Read(std::string& v) {
    const Json& j = impl_->Current();
    if (j.is_string())
        v = j.get<std::string>();
    else if (!j.is_null())
        Fail("expected a string");
}

size_t JsonFieldReader::BeginArray() {
    const Json& j = impl_->Current();
    if (j.is_array()) return j.size();
    if (!j.is_null()) Fail("expected an array");
    // A null or a value of another type has no elements to enter.
    return 0;
}

void JsonFieldReader::EnterElement(size_t index) {
    // index must be below the count from BeginArray; this access does not check it.
    impl_->nodes.push_back(&impl_->Current()[index]);
    impl_->path.push_back("[" + std::to_string(index) + "]");
}

void JsonFieldReader::LeaveElement() {
    Leave();
}

void JsonFieldReader::ReadRef(RefBase& ref, const std::type_info& type) {
    const Json& j = impl_->Current();
    if (!j.is_null() && !j.is_string()) return Fail("expected a reference path");
    // Comes after the type check, so a number or object here leaves ref alone. Unlike the other
    // reads, a null clears the reference instead of keeping it.
    ref.Reset();
    std::string path = j.is_string() ? j.get<std::string>() : std::string();
    if (path.empty() || !impl_->resolver) return;
    try {
        // A failed or throwing lookup becomes an error of this field, and the fields after it are
        // still read.
        if (!impl_->resolver->Resolve(path, type, ref)) Fail("no object at '" + path + "'");
    } catch (const std::exception& e) {
        Fail("reference '" + path + "': " + e.what());
    }
}

void JsonFieldReader::Fail(std::string_view message) {
    // The old count is tested: the first call sees 0 and records its message and path, later ones
    // just add to the count.
    if (impl_->errors++ > 0) return;
    impl_->first = JsonError{impl_->source, 0, 0, impl_->PathText(), std::string(message), 1};
}

namespace {

// Recurses once a level, which is bounded because Builder refuses documents deeper than
// kJsonMaxDepth.
JsonValue ToValue(const Json& j) {
    switch (j.type()) {
        case Json::value_t::boolean:
            return JsonValue(j.get<bool>());
        case Json::value_t::number_integer:
            return JsonValue(j.get<int64_t>());
        case Json::value_t::number_unsigned:
            // JsonValue holds integers as int64_t. Up to 9223372036854775807 the number stays
            // exact; a larger one becomes the nearest double and can lose its last digits.
            if (j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return JsonValue(j.get<int64_t>());
            return JsonValue(j.get<double>());
        case Json::value_t::number_float:
            return JsonValue(j.get<double>());
        case Json::value_t::string:
            return JsonValue(j.get_ref<const std::string&>());
        case Json::value_t::array: {
            JsonValue out = JsonValue::Array();
            for (const Json& e : j) out.Append(ToValue(e));
            return out;
        }
        case Json::value_t::object: {
            JsonValue out = JsonValue::Object();
            for (auto it = j.begin(); it != j.end(); ++it) out.Set(it.key(), ToValue(it.value()));
            return out;
        }
        default:
            return JsonValue();
    }
}

}  // namespace

bool JsonValue::Parse(std::string_view text, JsonValue& out, JsonError* error, std::string_view sourceName) {
    // Parsed into locals, so that out stays untouched on failure and error may be null.
    Json root;
    JsonError failure;
    if (!ParseDocument(text, sourceName, root, failure)) {
        if (error) *error = failure;
        return false;
    }
    out = ToValue(root);
    return true;
}

}  // namespace harrow
