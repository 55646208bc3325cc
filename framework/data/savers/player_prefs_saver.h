// Many small typed values kept as one list of key/value texts in a single preference entry ("llkauliur"), so
// that the whole set is written with one store operation. Independent of the saved data tree. Class-wide
// operations over one instance, made on first use from the stored text. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace harrow {

class PlayerPrefsSaver {
public:
    static inline const std::string KEY = "llkauliur";

    struct KeyValue {
        FIELDS(k, v)
        std::string k;
        std::string v;
    };
    struct ListKeyValue {
        FIELDS(data)
        std::vector<KeyValue> data;
    };
    struct Vector3Parse {
        FIELDS(x, y, z)
        Vector3Parse() = default;
        Vector3Parse(float x, float y, float z) : x(x), y(y), z(z) {}
        explicit Vector3Parse(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
        explicit Vector3Parse(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
        // "x:y:z".
        std::string ToString() const;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    static PlayerPrefsSaver& Instance();
    // Drops the instance, so that the next use reads the store again (a new start, in tests).
    static void ResetInstance();

    static int FindIndex(const std::string& key);

    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, int value);
    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    static void Set(const std::string& key, Vector3 value);
    static void Set(const std::string& key, Vector2 value);
    static void Set(const std::string& key, bool value);
    // The entry at that position must exist.
    static void Set(int index, float value);
    static void Set(int index, int value);
    static void Set(int index, const std::string& value);
    static void Set(int index, const char* value) { Set(index, std::string(value)); }
    static void Set(int index, Vector3 value);
    static void Set(int index, Vector2 value);
    static void Set(int index, bool value);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static float GetNumber(const std::string& key, float defaultValue = 0.0f);
    static bool GetBoolean(const std::string& key, bool defaultValue);
    static Vector3 GetVector3(const std::string& key, Vector3 defaultValue);
    static Vector2 GetVector2(const std::string& key, Vector2 defaultValue);

    static void DeleteKey(const std::string& key);
    // Deletes the stored entry; the list in memory stays until the next start.
    static void DeleteAll();
    static void SaveAll();

    ListKeyValue listKeyValue;
    bool isChanged = false;

private:
    struct Token {};

public:
    // Use Instance; the token keeps the instance single.
    explicit PlayerPrefsSaver(Token);

private:
    void SetText(const std::string& key, std::string text);
    void SetText(int index, std::string text);
    std::optional<Vector3Parse> ReadVector(const std::string& key) const;

    // A stored text that did not read, kept aside before the first save replaces it.
    std::optional<std::string> unreadable_;
};

}  // namespace harrow
