/*
 * Turns typed values into text and keeps them in one list on a single instance, which is read from
 * the preference store when first needed. Setters change memory only and raise isChanged; SaveAll
 * writes the whole list as one JSON text when that flag is up. Getters search the list by key and
 * give the caller's default when the entry is missing or does not parse. A position from FindIndex
 * lets a setter skip the search, and holds until a deletion or a reset.
 */
#include "framework/data/savers/player_prefs_saver.h"

#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text/json.h"
#include "engine/core/text/text.h"
#include "engine/storage/preference_store.h"

namespace harrow {
namespace {

// Gives a reference to the pointer itself, so a reset empties the very slot that Instance tests.
std::unique_ptr<PlayerPrefsSaver>& Slot() {
    static std::unique_ptr<PlayerPrefsSaver> instance;
    return instance;
}

// Vectors are stored as JSON, the form ReadVector parses, and not in the colon form of ToString.
std::string VectorText(const PlayerPrefsSaver::Vector3Parse& v) {
    return JsonWrite(v);
}

}  // namespace

std::string PlayerPrefsSaver::Vector3Parse::ToString() const {
    return Format("{0}:{1}:{2}", FloatG7(x), FloatG7(y), FloatG7(z));
}

PlayerPrefsSaver::PlayerPrefsSaver(Token) {
    std::string text = Preferences::Get().GetString(KEY);
    if (text.empty()) return;
    JsonError error;
    // Read into a separate list, so that a read failing halfway leaves the instance's own list
    // empty.
    ListKeyValue loaded;
    if (JsonRead(text, loaded, &error, KEY)) {
        listKeyValue = std::move(loaded);
        return;
    }
    // Starting empty is the only way on; the text is kept so that the next save does not destroy it.
    Log::Error("The saved preference list \"" + KEY + "\" is unreadable (" + error.ToString() +
               "); starting empty and keeping the text under \"" + KEY + ".unreadable\"");
    // Held in memory only. The store still has the text under KEY until a SaveAll with changes
    // moves it aside.
    unreadable_ = std::move(text);
}

PlayerPrefsSaver& PlayerPrefsSaver::Instance() {
    std::unique_ptr<PlayerPrefsSaver>& slot = Slot();
    // make_unique can call only a public constructor, which is why the constructor asks for a
    // Token, a type private to the class.
    if (!slot) slot = std::make_unique<PlayerPrefsSaver>(Token{});
    return *slot;
}

void PlayerPrefsSaver::ResetInstance() {
    Slot().reset();
}

int PlayerPrefsSaver::FindIndex(const std::string& key) {
    const std::vector<KeyValue>& data = Instance().listKeyValue.data;
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i].k == key) return static_cast<int>(i);
    }
    // Callers test for -1 before they index the list.
    return -1;
}

// Replaces in place or appends, so existing positions do not move. The flag goes up even when the
// text is the same.
void PlayerPrefsSaver::SetText(const std::string& key, std::string text) {
    int index = FindIndex(key);
    if (index < 0) {
        listKeyValue.data.push_back({key, std::move(text)});
    } else {
        listKeyValue.data[static_cast<size_t>(index)].v = std::move(text);
    }
    isChanged = true;
}

void PlayerPrefsSaver::SetText(int index, std::string text) {
    // A -1 passed on from a failed FindIndex is caught here; the sign is tested before the cast,
    // which would turn it into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= listKeyValue.data.size()) {
        throw std::out_of_range("PlayerPrefsSaver: no entry at position " + IntText(index));
    }
    listKeyValue.data[static_cast<size_t>(index)].v = std::move(text);
    isChanged = true;
}

// The typed setters differ only in how they make the text. The type is not stored, so the reader
// has to ask for the type that was written.
void PlayerPrefsSaver::Set(const std::string& key, float value) {
    Instance().SetText(key, FloatG7(value));
}
void PlayerPrefsSaver::Set(const std::string& key, int value) {
    Instance().SetText(key, IntText(value));
}
void PlayerPrefsSaver::Set(const std::string& key, const std::string& value) {
    Instance().SetText(key, value);
}
void PlayerPrefsSaver::Set(const std::string& key, Vector3 value) {
    Instance().SetText(key, VectorText(Vector3Parse(value)));
}
// Stored with z = 0, so either vector getter can read it: (3, 4) comes back from GetVector3 as (3,
// 4, 0). In the other direction GetVector2 drops z.
void PlayerPrefsSaver::Set(const std::string& key, Vector2 value) {
    Instance().SetText(key, VectorText(Vector3Parse(value)));
}
void PlayerPrefsSaver::Set(const std::string& key, bool value) {
    Instance().SetText(key, BoolText(value));
}
void PlayerPrefsSaver::Set(int index, float value) {
    Instance().SetText(index, FloatG7(value));
}
void PlayerPrefsSaver::Set(int index, int value) {
    Instance().SetText(index, IntText(value));
}
void PlayerPrefsSaver::Set(int index, const std::string& value) {
    Instance().SetText(index, value);
}
void PlayerPrefsSaver::Set(int index, Vector3 value) {
    Instance().SetText(index, VectorText(Vector3Parse(value)));
}
void PlayerPrefsSaver::Set(int index, Vector2 value) {
    Instance().SetText(index, VectorText(Vector3Parse(value)));
}
void PlayerPrefsSaver::Set(int index, bool value) {
    Instance().SetText(index, BoolText(value));
}

std::string PlayerPrefsSaver::GetString(const std::string& key, const std::string& defaultValue) {
    int index = FindIndex(key);
    return index < 0 ? defaultValue : Instance().listKeyValue.data[static_cast<size_t>(index)].v;
}

// Also the way to read an int, as there is no integer getter. A float holds whole numbers exactly
// up to 16777216 and may round larger ones.
float PlayerPrefsSaver::GetNumber(const std::string& key, float defaultValue) {
    int index = FindIndex(key);
    float value = defaultValue;
    if (index >= 0 && ParseFloat(Instance().listKeyValue.data[static_cast<size_t>(index)].v, value)) return value;
    // The default is returned outright, so whatever a failed parse left in value does not get out.
    return defaultValue;
}

bool PlayerPrefsSaver::GetBoolean(const std::string& key, bool defaultValue) {
    int index = FindIndex(key);
    bool value = defaultValue;
    if (index >= 0 && ParseBool(Instance().listKeyValue.data[static_cast<size_t>(index)].v, value)) return value;
    return defaultValue;
}

// A missing key and a text that is no vector both come back as nullopt, so the two callers need
// one test for their default.
std::optional<PlayerPrefsSaver::Vector3Parse> PlayerPrefsSaver::ReadVector(const std::string& key) const {
    int index = FindIndex(key);
    if (index < 0) return std::nullopt;
    Vector3Parse v;
    if (!JsonRead(listKeyValue.data[static_cast<size_t>(index)].v, v)) return std::nullopt;
    return v;
}

Vector3 PlayerPrefsSaver::GetVector3(const std::string& key, Vector3 defaultValue) {
    std::optional<Vector3Parse> v = Instance().ReadVector(key);
    return v ? Vector3{v->x, v->y, v->z} : defaultValue;
}

Vector2 PlayerPrefsSaver::GetVector2(const std::string& key, Vector2 defaultValue) {
    std::optional<Vector3Parse> v = Instance().ReadVector(key);
    return v ? Vector2{v->x, v->y} : defaultValue;
}

void PlayerPrefsSaver::DeleteKey(const std::string& key) {
    int index = FindIndex(key);
    if (index < 0) return;
    PlayerPrefsSaver& self = Instance();
    // Later entries move down by one: after deleting the first of a, b, c, b is at 0 and c at 1.
    // Positions found earlier must be looked up again.
    self.listKeyValue.data.erase(self.listKeyValue.data.begin() + index);
    self.isChanged = true;
}

void PlayerPrefsSaver::DeleteAll() {
    PlayerPrefsSaver& self = Instance();
    Preferences::Get().DeleteKey(KEY);
    // With the flag down, the next SaveAll does not write the list in memory straight back.
    self.isChanged = false;
}

void PlayerPrefsSaver::SaveAll() {
    PlayerPrefsSaver& self = Instance();
    if (self.isChanged) {
        PreferenceStore& store = Preferences::Get();
        // Put aside before KEY is overwritten, and covered by the same store save. The reset after
        // it makes this happen once per instance.
        if (self.unreadable_) store.SetString(KEY + ".unreadable", *self.unreadable_);
        self.unreadable_.reset();
        store.SetString(KEY, JsonWrite(self.listKeyValue));
        store.Save();
    }
    self.isChanged = false;
}

}  // namespace harrow
