/*
 * Checks that records survive the trip to JSON text and back, and that bad text is reported with
 * its place. The record types at the top list their members through FIELDS; JsonRead and JsonWrite
 * work from those lists, while JsonValue handles text without a fixed shape. Reading has two
 * stages that fail differently: text that does not parse leaves the record alone, whereas a wrong
 * field is reported and the fields after it are still read. References to objects pass as path
 * strings through a JsonRefResolver.
 */
#include "engine/core/text/json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace harrow {
namespace {

// The shape of a stored world record.
struct InfoGroup {
    // The order of names here is the order of keys in the written text, so moving one changes the
    // output that the tests compare byte for byte.
    FIELDS(idGroup, listIdStage)
    int idGroup = 0;
    std::vector<int> listIdStage;
};
struct InfoPoolInWorld {
    FIELDS(id, idGroupGet, amountGet)
    int id = 0;
    int idGroupGet = 0;
    int amountGet = 0;
};
struct StatsBonusByStageWin {
    FIELDS(index, statsBonusAtkEnemy, statsBonusHpEnemy)
    int index = 0;
    float statsBonusAtkEnemy = 0.0f;
    float statsBonusHpEnemy = 0.0f;
};
struct InfoWorld {
    FIELDS(id, listInfoGroup, listInfoPoolInWorld, listStatsBonusByStageWin)
    int id = 0;
    std::vector<InfoGroup> listInfoGroup;
    std::vector<InfoPoolInWorld> listInfoPoolInWorld;
    std::vector<StatsBonusByStageWin> listStatsBonusByStageWin;
};

// Stored as its number: Iron is written as 1 and Wood as 0, so reordering the names would change
// the meaning of stored text.
enum class DoorKind { Wood, Iron };

struct Target : Object {};

// Filled by position in braces in the round-trip test, so the member order matters there too. A
// kind left out of the braces stays Wood.
struct InfoDoor {
    FIELDS(type, isOpen, position, kind)
    int type = 0;
    bool isOpen = false;
    Vector3 position;
    DoorKind kind = DoorKind::Wood;
};
struct Loot {
    FIELDS(name, weight)
    std::string name;
    double weight = 0.0;
};
struct StageBase {
    FIELDS(id)
    int id = 0;
};
// The base's id comes first in the text, ahead of the members named here.
struct Stage : StageBase {
    FIELDS_WITH_BASE(StageBase, title, scale, listDoor, loot, target)
    std::string title;
    float scale = 1.0f;
    std::vector<InfoDoor> listDoor;
    // May be null. Writing a null one gives a default record, so it does not come back as null;
    // reading text without the key leaves it null.
    std::shared_ptr<Loot> loot;
    // Written as a path string and not as a nested record; the string is empty when there is no
    // target or no resolver.
    Ref<Target> target;
};

TEST(JsonTest, WriterReproducesAStoredRecordByteForByte) {
    const std::string stored =
        R"({"id":1,"listInfoGroup":[{"idGroup":1,"listIdStage":[101,102,103]},{"idGroup":2,"listIdStage":[104]}],)"
        R"("listInfoPoolInWorld":[{"id":1,"idGroupGet":1,"amountGet":2},{"id":2,"idGroupGet":2,"amountGet":1}],)"
        R"("listStatsBonusByStageWin":[{"index":0,"statsBonusAtkEnemy":0.0,"statsBonusHpEnemy":0.0},)"
        R"({"index":1,"statsBonusAtkEnemy":0.1,"statsBonusHpEnemy":0.2},)"
        R"({"index":2,"statsBonusAtkEnemy":0.2,"statsBonusHpEnemy":0.4}]})";
    InfoWorld world;
    JsonError error;
    ASSERT_TRUE(JsonRead(stored, world, &error, "world.json")) << error.ToString();
    EXPECT_EQ(world.listInfoGroup[0].listIdStage, (std::vector<int>{101, 102, 103}));
    // Read as a float and written in its short form, "0.4". Printing the float's full value as a
    // double would add digits and break the byte comparison.
    EXPECT_EQ(world.listStatsBonusByStageWin[2].statsBonusHpEnemy, 0.4f);
    EXPECT_EQ(JsonWrite(world), stored);
}

TEST(JsonTest, NestedRecordsRoundTripWithBaseFieldsFirst) {
    Stage stage;
    stage.id = 7;
    stage.title = "Gate \"A\"\n\tĐường\x01";
    stage.scale = 497.6f;
    // The floats probe the number format: whole values keep ".0" even at 16777216, and 1e-5 turns
    // into "1E-05".
    stage.listDoor = {{1, true, {1.0f, -2.5f, 0.0f}, DoorKind::Iron}, {2, false, {0.1f, 1e-5f, 16777216.0f}}};
    stage.loot = std::make_shared<Loot>(Loot{"coin", 0.25});
    std::string text = JsonWrite(stage);
    EXPECT_EQ(text, R"({"id":7,"title":"Gate \"A\"\n\tĐường\u0001","scale":497.6,"listDoor":[)"
                    R"({"type":1,"isOpen":true,"position":{"x":1.0,"y":-2.5,"z":0.0},"kind":1},)"
                    R"({"type":2,"isOpen":false,"position":{"x":0.1,"y":1E-05,"z":16777216.0},"kind":0}],)"
                    R"("loot":{"name":"coin","weight":0.25},"target":""})");

    Stage back;
    ASSERT_TRUE(JsonRead(text, back));
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.title, stage.title);
    EXPECT_EQ(back.scale, 497.6f);
    ASSERT_EQ(back.listDoor.size(), 2u);
    EXPECT_EQ(back.listDoor[1].position, stage.listDoor[1].position);
    EXPECT_EQ(back.listDoor[0].kind, DoorKind::Iron);
    ASSERT_TRUE(back.loot);
    EXPECT_EQ(back.loot->weight, 0.25);
    // Writing the copy again also covers the members that were not compared one by one above.
    EXPECT_EQ(JsonWrite(back), text);

    Stage empty;
    EXPECT_EQ(JsonWrite(empty),
              R"({"id":0,"title":"","scale":1.0,"listDoor":[],"loot":{"name":"","weight":0.0},"target":""})")
        << "an absent shared record is written as a default one";
}

TEST(JsonTest, ReadingKeepsDefaultsAndIgnoresWhatItDoesNotKnow) {
    Stage stage;
    // Set beforehand so that the null in the text has something to overwrite; null counts as
    // "leave it" and not as an empty string.
    stage.title = "kept";
    const char* text = R"({"id":3,"title":null,"unknown":{"deep":[1,2,{"x":[]}]},"scale":2,)"
                       R"("listDoor":[{"position":{"y":4}},{"type":5,"extra":true}]})";
    ASSERT_TRUE(JsonRead(text, stage));
    EXPECT_EQ(stage.id, 3);
    EXPECT_EQ(stage.title, "kept");
    EXPECT_EQ(stage.scale, 2.0f) << "an integer is accepted as a float";
    ASSERT_EQ(stage.listDoor.size(), 2u);
    // Only y is in the text, so x and z keep the zeros of a new element.
    EXPECT_EQ(stage.listDoor[0].position, Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(stage.listDoor[1].type, 5);
    EXPECT_FALSE(stage.loot);
}

TEST(JsonTest, FieldErrorsNameTheSourceAndThePath) {
    struct Case {
        const char* text;
        const char* path;
        const char* message;
    };
    // Paths join member names with dots and add list positions counted from zero; a wrong top
    // level has an empty path. 3000000000 is whole but above the int limit of 2147483647, and
    // 1e300 fits a double but not a float.
    const Case cases[] = {
        {R"({"listDoor":[{},{},{"position":{"x":"a"}}]})", "listDoor[2].position.x", "expected a number"},
        {R"({"id":1.5})", "id", "expected a whole number, found 1.5"},
        {R"({"id":3000000000})", "id", "out of range"},
        {R"({"listDoor":{}})", "listDoor", "expected an array"},
        {R"({"listDoor":[{"isOpen":1}]})", "listDoor[0].isOpen", "expected true or false"},
        {R"({"scale":1e300})", "scale", "out of range for a float"},
        {R"({"loot":[]})", "loot", "expected a record"},
        {R"([1,2])", "", "expected a record"},
    };
    for (const Case& c : cases) {
        Stage stage;
        JsonError error;
        EXPECT_FALSE(JsonRead(c.text, stage, &error, "stage.json")) << c.text;
        EXPECT_EQ(error.path, c.path) << c.text;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        // Field errors give the source name followed directly by a colon and a space; errors in
        // the syntax put line and column in between.
        EXPECT_NE(error.ToString().find("stage.json: "), std::string::npos) << error.ToString();
    }
    Stage stage;
    JsonError error;
    // Both id and scale are wrong, and title between them is still read, so a single pass counts
    // two errors.
    EXPECT_FALSE(JsonRead(R"({"id":"x","title":"still read","scale":"y"})", stage, &error));
    EXPECT_EQ(stage.title, "still read");
    EXPECT_EQ(error.count, 2);
}

TEST(JsonTest, MalformedTextReportsItsPlaceWithoutThrowing) {
    struct Case {
        std::string text;
        int line;
        const char* path;
    };
    const Case cases[] = {
        {"{\"listDoor\":[{\"type\":1},\n  {\"type\":}]}", 2, "listDoor[1].type"},
        {"", 1, ""},
        {"{\"id\":1} x", 1, ""},
        {"{\"id\":1,\n\n\"title\":\"open", 3, "title"},
        {"\xFF\xFE", 1, ""},
        {"{\"title\":\"\xC3\"}", 1, "title"},
        {"[1,,2]", 1, "[1]"},
    };
    for (const Case& c : cases) {
        Stage stage;
        // One row holds a valid "id":1 followed by a stray x. The id staying 42 shows that the
        // whole text is parsed before the record is touched.
        stage.id = 42;
        JsonError error;
        EXPECT_FALSE(JsonRead(c.text, stage, &error, "stage.json")) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_GT(error.column, 0) << c.text;
        EXPECT_EQ(error.path, c.path) << c.text;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(error.ToString().rfind("stage.json:" + std::to_string(c.line) + ":", 0), 0u) << error.ToString();
        EXPECT_EQ(stage.id, 42) << "a text that does not parse leaves the record alone";
    }
}

TEST(JsonTest, DeepNestingIsRefusedWithItsPlace) {
    // Far more brackets than the limit, so a reader that recursed without one could run out of
    // stack.
    std::string deep(100000, '[');
    JsonValue value;
    JsonError error;
    EXPECT_FALSE(JsonValue::Parse(deep, value, &error, "deep.json"));
    EXPECT_NE(error.message.find("nesting deeper than"), std::string::npos);
    // With one bracket per column, the first refused one sits just past the permitted depth.
    EXPECT_EQ(error.column, kJsonMaxDepth + 1);
    // The limit also holds inside a member that the record does not know and would otherwise skip.
    Stage stage;
    EXPECT_FALSE(JsonRead("{\"unknown\":" + deep, stage, &error));

    // A hundred levels must still pass, which keeps the limit from being set below that.
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonValue::Parse(fine, value));
}

TEST(JsonTest, GarbageNeverCrashesTheReader) {
    // Pieces of real syntax shuffled at random: most texts are broken in some new way.
    const char* pieces[] = {
        "{",      "}",    "[",    "]",     ",",         ":",    "\"id\"", "\"listDoor\"", "\"position\"", "1",
        "-2.5e3", "null", "true", "\"x\\", "\"\\u12\"", "\xC3", " ",      "\"loot\"",     "0.1",          "1e999"};
    // The fixed seed repeats the same 3000 texts on each run, so a failure can be reproduced.
    RandomGenerator random(11);
    for (int round = 0; round < 3000; round++) {
        std::string text;
        int length = random.Range(1, 40);
        // Range leaves out its upper bound, so the array size is a correct limit for the index.
        for (int i = 0; i < length; i++) text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        Stage stage;
        JsonError error;
        JsonValue value;
        // Some shuffles may form valid text, so success is accepted; a failure must explain
        // itself.
        if (!JsonRead(text, stage, &error)) {
            EXPECT_FALSE(error.message.empty()) << text;
        }
        JsonValue::Parse(text, value);
    }
}

TEST(JsonTest, TablesAreBareArraysOfRecords) {
    const std::string table = R"([{"id":1,"idGroupGet":3,"amountGet":2},{"id":2,"idGroupGet":4,"amountGet":1}])";
    std::vector<InfoPoolInWorld> rows;
    ASSERT_TRUE(JsonReadList(table, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].idGroupGet, 4);
    EXPECT_EQ(JsonWriteList(rows), table);
    JsonError error;
    EXPECT_FALSE(JsonReadList(R"({"id":1})", rows, &error));
    EXPECT_EQ(error.message, "expected an array");
}

// Stands in for an asset lookup and knows one path. Resolve also compares the type, so a field of
// another type could not receive this target; returning false makes the reader report an error.
class FakeResolver : public JsonRefResolver {
public:
    bool Resolve(std::string_view path, const std::type_info& type, RefBase& ref) override {
        if (path != "Hero/Target" || type != typeid(Target)) return false;
        ref = RefBase(&target);
        return true;
    }
    std::string PathOf(const RefBase& ref) override { return ref.RawObject() == &target ? "Hero/Target" : ""; }
    Target target;
};

TEST(JsonTest, ReferencesGoThroughTheResolver) {
    FakeResolver resolver;
    Stage stage;
    ASSERT_TRUE(JsonRead(R"({"target":"Hero/Target"})", stage, nullptr, "", &resolver));
    EXPECT_EQ(stage.target.TryGet(), &resolver.target);
    EXPECT_NE(JsonWrite(stage, &resolver).find(R"("target":"Hero/Target")"), std::string::npos);
    EXPECT_NE(JsonWrite(stage).find(R"("target":"")"), std::string::npos) << "no resolver writes no path";

    JsonError error;
    EXPECT_FALSE(JsonRead(R"({"target":"Nobody"})", stage, &error, "s.json", &resolver));
    EXPECT_EQ(error.path, "target");
    EXPECT_NE(error.message.find("'Nobody'"), std::string::npos);

    // Without a resolver the path is dropped and reading still succeeds. IsReallyNull asks for a
    // reference that was never set, while TryGet also gives null for a destroyed object.
    Stage unresolved;
    EXPECT_TRUE(JsonRead(R"({"target":"Hero/Target"})", unresolved));
    EXPECT_TRUE(unresolved.target.IsReallyNull());
}

TEST(JsonTest, FreeFormValuesKeepOrderAndGiveFallbacks) {
    const std::string text = R"({"b":1,"a":[true,null,"x",2.5,-3,1E+300],"c":{"d":-3}})";
    JsonValue v;
    ASSERT_TRUE(JsonValue::Parse(text, v));
    EXPECT_EQ(v.Dump(), text);
    EXPECT_EQ(v.Members()[0].key, "b");
    EXPECT_EQ(v["a"].Size(), 6u);
    EXPECT_EQ(v["a"][3].GetFloat(), 2.5f);
    EXPECT_EQ(v["a"][3].GetInt(9), 9) << "not a whole number";
    EXPECT_EQ(v["c"]["d"].GetInt(), -3);
    // Looking up a missing member gives a null value that can itself be indexed, so a chain needs
    // one fallback at its end. The lookup adds nothing: the last check of this test still finds
    // the original text.
    EXPECT_EQ(v["missing"]["deeper"].GetInt(7), 7);
    EXPECT_EQ(v["b"].GetString("s"), "s");
    EXPECT_EQ(v["a"][99].IsNull(), true);

    JsonValue built;
    built.Set("name", "Ann");
    built.Set("hp", 3);
    // Setting a key again replaces the value in place, so name stays first.
    built.Set("name", "Bo");
    // A double keeps its ".0" while the int 3 is written bare, so the two kinds stay apart in the
    // text.
    built.Set("ratio", 1.0);
    EXPECT_EQ(built.Dump(), R"({"name":"Bo","hp":3,"ratio":1.0})");

    JsonError error;
    EXPECT_FALSE(JsonValue::Parse("{\"a\":tru}", v, &error));
    EXPECT_EQ(error.path, "a");
    EXPECT_EQ(v.Dump(), text) << "a failed parse leaves the value alone";
}

}  // namespace
}  // namespace harrow
