// Writing side of json.h: compact text, written directly so that number forms are exactly ours.
#include <algorithm>

#include "engine/core/text/json.h"
#include "engine/core/text/text.h"

namespace harrow {
namespace {

// JSON has no NaN or infinity: they are written as null, which reads back as the default.
std::string NumberText(std::string text) {
    // Both signs of infinity contain the word, so one search catches "Infinity" and "-Infinity".
    // The test has to come first, or the next step would turn NaN into "NaN.0".
    if (text == "NaN" || text.find("Infinity") != std::string::npos) return "null";
    // A real number stays distinguishable from an integer: 3 gives "3.0" and -0 gives "-0.0",
    // while "12.5" and "1E-05" already carry a mark and pass unchanged.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

// The two-character escape of a character that has one; null for the others.
const char* ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        default:
            return nullptr;
    }
}

// Text that is all ASCII is used in place, without a copy. Other text first goes through
// SanitizeUtf8, so broken bytes reach the output as U+FFFD.
void AppendQuoted(std::string& out, std::string_view raw) {
    bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string clean = ascii ? std::string() : SanitizeUtf8(raw);
    // The view may point into `clean`, which therefore has to live until the loop ends.
    std::string_view text = ascii ? raw : std::string_view(clean);
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (const char* escape = ShortEscape(c)) {
            out += escape;
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// Writes the comma that separates this value from its predecessor. The back of first_ is true
// while the innermost open container is still empty. A value right after its key gets no comma,
// because Key has already called this method for the pair.
void JsonFieldWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
}

void JsonFieldWriter::Key(const char* name) {
    BeforeValue();
    AppendQuoted(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonFieldWriter::Write(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}
void JsonFieldWriter::Write(int32_t v) {
    BeforeValue();
    out_ += IntText(v);
}
void JsonFieldWriter::Write(uint32_t v) {
    BeforeValue();
    out_ += IntText(v);
}
void JsonFieldWriter::Write(int64_t v) {
    BeforeValue();
    out_ += IntText(v);
}
void JsonFieldWriter::Write(uint64_t v) {
    BeforeValue();
    // IntText takes a signed 64-bit value, so anything above 2^63 - 1 would come out negative
    // there.
    out_ += std::to_string(v);
}
void JsonFieldWriter::Write(float v) {
    BeforeValue();
    // The float goes through FloatText, not widened through DoubleText, so that 0.1f is written as
    // 0.1 and not as 0.10000000149011612.
    out_ += NumberText(FloatText(v));
}
void JsonFieldWriter::Write(double v) {
    BeforeValue();
    out_ += NumberText(DoubleText(v));
}
void JsonFieldWriter::Write(std::string_view v) {
    BeforeValue();
    AppendQuoted(out_, v);
}

void JsonFieldWriter::BeginRecord() {
    BeforeValue();
    out_ += '{';
    // The new level is pushed after BeforeValue, which has to set the comma and the flag of the
    // enclosing level.
    first_.push_back(true);
}
// Needs a matching BeginRecord, since it pops that call's level. The enclosing level was marked
// non-empty at the start, so the next sibling gets its comma.
void JsonFieldWriter::EndRecord() {
    out_ += '}';
    first_.pop_back();
}
void JsonFieldWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}
void JsonFieldWriter::EndArray() {
    out_ += ']';
    first_.pop_back();
}

// Without a resolver, or with an empty reference, the value is still written, as "". The temporary
// string lives until Write returns, so the view stays valid.
void JsonFieldWriter::WriteRef(const RefBase& ref) {
    Write(std::string_view(resolver_ && ref ? resolver_->PathOf(ref) : std::string()));
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const {
    switch (type_) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += bool_ ? "true" : "false";
            break;
        case Type::Number:
            // Integral values are printed from int_, because a double cannot hold every integer
            // above 2^53.
            out += integral_ ? IntText(int_) : NumberText(DoubleText(number_));
            break;
        case Type::String:
            AppendQuoted(out, string_);
            break;
        case Type::Array:
            out += '[';
            for (size_t i = 0; i < elements_.size(); i++) {
                if (i > 0) out += ',';
                elements_[i].DumpTo(out);
            }
            out += ']';
            break;
        case Type::Object:
            out += '{';
            for (size_t i = 0; i < members_.size(); i++) {
                if (i > 0) out += ',';
                AppendQuoted(out, members_[i].key);
                out += ':';
                members_[i].value.DumpTo(out);
            }
            out += '}';
            break;
    }
}

}  // namespace harrow
