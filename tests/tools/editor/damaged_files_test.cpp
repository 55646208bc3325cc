// The shipped stage, world and path-grid files, damaged in many ways, read by the battle's loaders and by the
// level editor's: each either loads and can be opened, fitted and saved, or gives an error that names the file.
// Nothing may crash, hang or throw. A longer run over more seeds is bench/damaged_files.sh.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/config/rows/record_file.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/model/world_editing.h"

namespace harrow {
namespace {

// Where a value lies in a JSON text, and what it is: number, string, array, object or a word (true, false, null).
struct Span {
    size_t begin = 0;
    size_t end = 0;
    char kind = 'w';
};

// Collects the value spans of a well-formed text: every value, but of each array only the first two elements
// (a path grid holds thousands of cells that all read alike).
class SpanScanner {
public:
    explicit SpanScanner(const std::string& text) : text_(text) {}
    std::vector<Span> Scan() {
        Value(true);
        return spans_;
    }

private:
    void Blank() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) pos_++;
    }
    void String() {
        for (pos_++; pos_ < text_.size() && text_[pos_] != '"'; pos_++) {
            if (text_[pos_] == '\\') pos_++;
        }
        pos_++;
    }
    void Items(char close, bool keyed, bool record) {
        pos_++;
        for (int index = 0;; index++) {
            Blank();
            if (pos_ >= text_.size() || text_[pos_] == close) break;
            if (keyed) {
                String();
                Blank();
                pos_++;  // the colon
            }
            Value(record && (keyed || index < 2));
            Blank();
            if (pos_ < text_.size() && text_[pos_] == ',') pos_++;
        }
        pos_++;
    }
    void Value(bool record) {
        Blank();
        Span span{pos_, pos_, 'w'};
        char c = pos_ < text_.size() ? text_[pos_] : '\0';
        if (c == '{' || c == '[') {
            span.kind = c == '{' ? 'o' : 'a';
            Items(c == '{' ? '}' : ']', c == '{', record);
        } else if (c == '"') {
            span.kind = 's';
            String();
        } else {
            if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) span.kind = 'n';
            while (pos_ < text_.size() && std::string_view(",]} \n\r\t").find(text_[pos_]) == std::string::npos) {
                pos_++;
            }
        }
        span.end = pos_;
        if (record) spans_.push_back(span);
    }

    const std::string& text_;
    size_t pos_ = 0;
    std::vector<Span> spans_;
};

std::string Nested(int depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

// What a damaged value may read instead, by the kind of the value it replaces.
const std::vector<std::string>& SwapsFor(char kind) {
    static const std::vector<std::string> numbers = {"1e38",  "-1e38",   "-1", "0",  "2147483647", "-2147483648",
                                                     "1e999", "\"NaN\"", "[]", "{}", "null",       "true"};
    static const std::vector<std::string> strings = {"\"\"", "\"\\u0000\"", "1e38", "-1", "[]", "{}", "null"};
    static const std::vector<std::string> lists = {"[]", "{}", "-1", "null", "[[],[]]", Nested(40), Nested(600)};
    static const std::vector<std::string> words = {"1e38", "-1", "\"NaN\"", "[]", "null"};
    switch (kind) {
        case 'n':
            return numbers;
        case 's':
            return strings;
        case 'a':
        case 'o':
            return lists;
        default:
            return words;
    }
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Damage {
    std::string text;
    std::string what;
};

// Every value swapped for `swapsPerValue` of its kind's replacements (taken in turn from value to value, so all
// are used across a file; 0 for all of them), then bytes flipped and the text cut short at fixed seeds.
std::vector<Damage> Damages(const std::string& text, unsigned seed, size_t swapsPerValue) {
    std::vector<Damage> out;
    size_t turn = 0;
    for (const Span& span : SpanScanner(text).Scan()) {
        const std::vector<std::string>& swaps = SwapsFor(span.kind);
        size_t count = swapsPerValue == 0 ? swaps.size() : std::min(swapsPerValue, swaps.size());
        for (size_t k = 0; k < count; k++) {
            const std::string& swap = swaps[(turn++) % swaps.size()];
            out.push_back({text.substr(0, span.begin) + swap + text.substr(span.end),
                           "\"" + text.substr(span.begin, std::min<size_t>(span.end - span.begin, 30)) + "\" at " +
                               std::to_string(span.begin) + " -> " + swap.substr(0, 30)});
        }
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> place(0, text.size() - 1);
    for (int i = 0; i < 24; i++) {
        std::string flipped = text;
        size_t at = place(random);
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        out.push_back({flipped, "bit flipped at " + std::to_string(at)});
    }
    for (int i = 0; i < 8; i++) {
        size_t at = place(random);
        out.push_back({text.substr(0, at), "cut at " + std::to_string(at)});
    }
    return out;
}

class DamagedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Resources::FindRoot(nullptr));
        SetDesktopFolder(temp.Path());
        // The long run (bench/damaged_files.sh): every replacement of every value, each also read by the editor.
        if (const char* every = std::getenv("HARROWLINE_DAMAGE_EVERY")) {
            editorEvery = std::max(1, std::atoi(every));
            swapsPerValue = 0;
        }
        if (const char* seed = std::getenv("HARROWLINE_DAMAGE_SEED")) seed_ = static_cast<unsigned>(std::atoi(seed));
    }
    void TearDown() override { SetDesktopFolder(""); }

    // Reads every damage of every file of the folder with the battle's loader, which must load it or name the
    // file; the editor's loader must agree, and `open` then works on what it loaded.
    template <class Record>
    void ForEachDamage(const std::string& folder, EditorFileKind kind,
                       const std::function<void(int, Record&, const std::string&)>& open) {
        int files = 0;
        for (const std::string& path : Resources::List(folder, {".json"})) {
            std::string original = FileText(Resources::Root() / (path + ".json"));
            auto shipped = ReadRecordText<Record>(original, path);
            ASSERT_TRUE(shipped) << path;
            int id = IdOf(*shipped);
            std::string file = EditorFilePath(kind, id);
            MakeFolders(std::filesystem::path(file).parent_path().string());
            for (const Damage& damage : Damages(original, seed_ + files, swapsPerValue)) {
                SCOPED_TRACE(path + ": " + damage.what);
                log.entries.clear();
                std::shared_ptr<Record> record = ReadRecordText<Record>(damage.text, path);
                if (!record) {
                    EXPECT_NE(log.Errors().find(path), std::string::npos) << log.Errors();
                }
                if (cases++ % editorEvery != 0) continue;
                std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.text;
                std::string error;
                std::shared_ptr<Record> edited = Load<Record>(id, error);
                EXPECT_EQ(!edited, !record) << error;
                if (!edited) {
                    EXPECT_NE(error.find(file), std::string::npos) << error;
                }
                if (edited) open(id, *edited, file);
            }
            files++;
        }
        EXPECT_GT(files, 0) << folder;
    }

    static int IdOf(const InfoStage& stage) { return stage.id; }
    static int IdOf(const InfoWorldStage& world) { return world.id; }
    int IdOf(const PathfindingInBgData&) { return ++gridId; }

    template <class Record>
    static std::shared_ptr<Record> Load(int id, std::string& error) {
        if constexpr (std::is_same_v<Record, InfoStage>) return LoadStageFile(id, error);
        if constexpr (std::is_same_v<Record, InfoWorldStage>) return LoadWorldFile(id, error);
        if constexpr (std::is_same_v<Record, PathfindingInBgData>) return LoadPathGridFile(id, error);
    }

    TempFolder temp;
    LogCapture log;
    // The battle's loader reads every damage; the editor, slower on files, every editorEvery-th of them.
    int editorEvery = 10;
    size_t swapsPerValue = 1;
    unsigned seed_ = 20270104;
    int gridId = 0;
    int cases = 0;
};

TEST_F(DamagedFiles, StagesLoadOrAreRefusedByNameAndTheEditorOpensAndSavesWhatLoads) {
    StageSession session;
    session.LoadDefaultSpawnPoints();
    ForEachDamage<InfoStage>("Datas/Map", EditorFileKind::Stage, [&](int id, InfoStage&, const std::string& file) {
        std::string message;
        if (!session.Open(id, message)) {
            EXPECT_NE(message.find(file), std::string::npos) << message;
            return;
        }
        // A file whose own id is 0 or below opens as no stage, which the editor does not save.
        if (session.HasStage()) {
            EXPECT_TRUE(session.Save(message)) << message;
        }
    });
    RecordProperty("cases", cases);
}

TEST_F(DamagedFiles, WorldsLoadOrAreRefusedByNameAndTheEditorFitsWhatLoads) {
    ForEachDamage<InfoWorldStage>("Datas/WorldMap", EditorFileKind::World,
                                  [](int id, InfoWorldStage& world, const std::string&) {
                                      std::string message;
                                      RunLength(world);
                                      if (!FitBonusRows(world, message)) return;
                                      EXPECT_TRUE(SaveWorldFile(id, world, message)) << message;
                                  });
    RecordProperty("cases", cases);
}

TEST_F(DamagedFiles, PathGridsLoadOrAreRefusedByNameAndBuildTheBattlesGridOrSayWhy) {
    ForEachDamage<PathfindingInBgData>("Datas/Pathfinding", EditorFileKind::PathGrid,
                                       [](int, PathfindingInBgData& record, const std::string& file) {
                                           PathfindingGridSetup setup;
                                           std::string message;
                                           if (!BuildGridFromRecord(setup, record, file, message)) {
                                               EXPECT_NE(message.find(file), std::string::npos) << message;
                                           }
                                       });
    RecordProperty("cases", cases);
}

}  // namespace
}  // namespace harrow
