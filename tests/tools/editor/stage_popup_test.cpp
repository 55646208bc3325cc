// The stage editor scene as the designer meets it, headless: the per-stage popup rewrites a stage file only
// when the designer picks another mode; the map view shows each record as a marker and saves where the markers
// stand; a marker removed mid-drag leaves the drag; the unit form grows in place when a condition is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "engine/assets/resources.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/text/text_input.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/stage/stage_markers.h"
#include "tools/editor/screens/stage/tool_create_stage_map.h"

namespace harrow {
namespace {

// Reads in binary so that comparisons see the exact bytes, line ends included. A file that can't
// be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs the whole editor app on two temporary folders. The stage files are written before the app
// starts, then tests drive the scene by pressing buttons by name, run frames so the screens can
// follow, and read the stage files back to see what was saved.
class StageEditorScene : public ::testing::Test {
protected:
    void SetUp() override {
        SetDesktopFolder(desktop.Path());
        std::filesystem::create_directories(desktop.Path() + "/bracken_wise/DataStage");
        // Short files: any rewrite spells every field out. Mode 2 is no row of the mode table, mode 1 is not its
        // first row.
        Put(5, "{\"id\":5,\"typeModeGame\":2}\n");
        Put(6, "{\"id\":6,\"typeModeGame\":1}\n");
        // Two points share id 4; the start unit stands on point 2, a random area; the door leads to two stages.
        Put(7,
            "{\"id\":7,\"idBG\":1,\"arrInfoPosSpawn\":["
            "{\"id\":2,\"type\":2,\"pos\":{\"x\":1,\"y\":2,\"z\":498},\"sizeRd\":{\"x\":2,\"y\":1}},"
            "{\"id\":4,\"type\":1,\"pos\":{\"x\":-1,\"y\":0,\"z\":0}},"
            "{\"id\":4,\"type\":1,\"pos\":{\"x\":5,\"y\":0,\"z\":0}}],"
            "\"listEnemysStart\":[{\"id\":3,\"indexPosition\":2}],"
            "\"listDoor\":[{\"type\":2,\"listRdMoveStage\":[101,205],\"position\":{\"x\":-2,\"y\":1,\"z\":498}}]}\n");
        AppSetup setup = HeadlessSetup("StageEditor", data.Path(), desktop.Path());
        ASSERT_TRUE(app.Start(setup));
        Frames(3);
    }
    // The app shuts down while the desktop folder is still set; the shared setting is cleared
    // after that.
    void TearDown() override {
        app.Shutdown();
        SetDesktopFolder("");
    }

    void Put(int id, const std::string& text) {
        std::ofstream(EditorFilePath(EditorFileKind::Stage, id), std::ios::binary) << text;
    }
    // Advances the app by n steps of a sixtieth of a second, with no real waiting.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60.0f);
    }
    // An empty name matches any component of the type. The first match wins, and null means there
    // was none, so callers assert on the result before using it.
    template <class T>
    T* Shown(const std::string& name) {
        for (T* c : Scenes::Active().FindComponents<T>()) {
            if (name.empty() || c->Owner().Name() == name) return c;
        }
        return nullptr;
    }
    // Presses the shown button of that name (the first from the top when several show).
    bool Press(const std::string& name) {
        // Higher on the screen means a larger y. The strict comparison keeps the button found
        // first when two stand at the same height.
        Button* best = nullptr;
        for (Button* b : Scenes::Active().FindComponents<Button>()) {
            if (b->Owner().Name() != name || !b->Owner().ActiveInHierarchy()) continue;
            if (!best || b->GetTransform().Position().y > best->GetTransform().Position().y) best = b;
        }
        if (!best) return false;
        best->Press();
        // Two frames run before control returns, so the caller can look at once for what the press
        // brought up.
        Frames(2);
        return true;
    }
    // Goes from the list row to the map as a designer would. The checks are EXPECT because gtest's
    // ASSERT macros return without a value and can't be used in a function that returns one.
    ToolCreateStageMap& OpenStage7() {
        EXPECT_TRUE(Press("Stage 7"));
        EXPECT_TRUE(Press("Edit"));
        ToolCreateStageMap* map = ToolCreateStageMap::instance();
        EXPECT_TRUE(map && map->infoStage && map->infoStage->id == 7);
        return *map;
    }
    static Vector3 At(const Component& marker) { return marker.Owner().GetTransform().Position(); }
    static std::string StageFile(int id) { return FileText(EditorFilePath(EditorFileKind::Stage, id)); }

    // Members are destroyed in reverse order, so the app goes before the folders it was started
    // on.
    TempFolder data;
    TempFolder desktop;
    Application app;
};

TEST_F(StageEditorScene, OnlyTheDesignersChoiceOfModeRewritesTheStageFile) {
    // Stage 5 comes last on purpose: its popup is the one still open when the mode is chosen
    // below, so the change must land in its file.
    for (int id : {6, 5}) {
        const std::string before = StageFile(id);
        Button* row = Shown<Button>("Stage " + std::to_string(id));
        ASSERT_TRUE(row) << id;
        row->Press();
        Frames(2);
        ASSERT_TRUE(Shown<Dropdown>("")) << "the per-stage popup shows the mode";
        EXPECT_EQ(StageFile(id), before) << "opening the popup rewrote stage " << id;
    }
    // The dropdown is set by row, not by mode number, so mode 3 is first turned into its row. A
    // negative result would mean the table has no such mode.
    const int bonus = StageModeIndex(3);
    ASSERT_GE(bonus, 0);
    // Setting the value counts as the designer's choice, unlike the opening above, and must write
    // mode 3 over the 2 the file began with.
    Shown<Dropdown>("")->SetValue(bonus);
    Frames(1);
    EXPECT_NE(StageFile(5).find("\"typeModeGame\":3"), std::string::npos) << StageFile(5);
}

TEST_F(StageEditorScene, TheMapShowsEveryRecordAndSavesWhereItsMarkersStand) {
    ToolCreateStageMap& map = OpenStage7();
    ASSERT_EQ(map.listPosSpawn.size(), 3u);
    ASSERT_EQ(map.listUnitStartUI.size(), 1u);
    ASSERT_EQ(map.listDoorUI.size(), 1u);
    EXPECT_EQ(map.listDoorUI[0]->txtType->text, "TO: 101, 205");
    // The start unit takes point 2's place and area as its own.
    const auto& unit = *map.listUnitStartUI[0]->infoUnitWave;
    EXPECT_EQ(unit.indexPosition, -1);
    ASSERT_TRUE(unit.infoPosSpawnCustom);
    EXPECT_EQ(unit.infoPosSpawnCustom->type, 2);
    // Point 2's area is 2 wide in the file, so half of it is 1.
    EXPECT_EQ(unit.infoPosSpawnCustom->sizeRdHalf.x, 1.0f);
    EXPECT_EQ(At(*map.listUnitStartUI[0]), (Vector3{1.0f, 2.0f, ToolCreateStageMap::zUnitStartSpawn}));

    // Of two markers with one id, the later goes.
    map.DeletePosSpawnUI(4);
    ASSERT_EQ(map.listPosSpawn.size(), 2u);
    EXPECT_EQ(At(*map.listPosSpawn[1]).x, -1.0f);

    // Moves the marker's object and leaves its record alone, so the new place can reach the file
    // only if saving reads it from the marker.
    map.listUnitStartUI[0]->Owner().GetTransform().SetPosition({3.0f, -1.0f, 10.0f});
    ASSERT_TRUE(map.SaveStageMap());
    const std::string file = StageFile(7);
    // Depth comes from the kind of marker and not from the loaded file: point 2 and the door were
    // both loaded with z 498, and are written with 0.0 and -1.0.
    for (const char* part :
         {"\"indexPosition\":-1,\"typeTag\"", "\"pos\":{\"x\":3.0,\"y\":-1.0,\"z\":10.0}",
          "\"pos\":{\"x\":1.0,\"y\":2.0,\"z\":0.0}", "\"position\":{\"x\":-2.0,\"y\":1.0,\"z\":-1.0}",
          "\"pos\":{\"x\":5.0,\"y\":0.0,\"z\":0.0}"}) {
        EXPECT_NE(file.find(part), std::string::npos) << part << " in " << file;
    }
}

// Through the scene as a designer would: list, open, save. Markers write their own z and start units get their
// own places; a stage without points gets the defaults and a missing background becomes 1. Nothing else changes.
TEST_F(StageEditorScene, EveryShippedStageSurvivesOpeningAndSavingInTheMap) {
    for (const std::string& path : Resources::List("Datas/Map", {".json"})) {
        const std::string original = FileText((Resources::Root() / (path + ".json")).string());
        // Parsed from the shipped text, this copy is the expected side of the comparison. The id
        // inside the file, not the file's name, chooses the row to press.
        auto parsed = InfoStage::FromJSONText(original, path);
        ASSERT_TRUE(parsed) << path;
        const int id = parsed->id;
        Put(id, original);
        // Returns to the list from the map that the previous round left open, so that the row of
        // the file just written can be pressed.
        ASSERT_TRUE(Press("Stages")) << path;
        ASSERT_TRUE(Press("Stage " + std::to_string(id))) << path;
        ASSERT_TRUE(Press("Edit")) << path;
        ToolCreateStageMap* map = ToolCreateStageMap::instance();
        ASSERT_TRUE(map && map->infoStage && map->infoStage->id == id) << path;
        ASSERT_TRUE(map->SaveStageMap()) << path;
        auto saved = InfoStage::FromJSONText(StageFile(id), path);
        ASSERT_TRUE(saved) << path;
        // From here on the allowed differences are checked one by one and then evened out on one
        // side or the other, so that the text comparison at the end fails on any other change.
        if (parsed->idBG <= 0) parsed->idBG = 1;
        // A stage shipped without points was given the defaults when it opened. They are dropped
        // here, or the counts below would differ.
        if (parsed->arrInfoPosSpawn.empty()) saved->arrInfoPosSpawn.clear();
        ASSERT_EQ(saved->arrInfoPosSpawn.size(), parsed->arrInfoPosSpawn.size()) << path;
        for (size_t i = 0; i < saved->arrInfoPosSpawn.size(); ++i) {
            EXPECT_EQ(saved->arrInfoPosSpawn[i]->pos.z, ToolCreateStageMap::zPosSpawn) << path;
            // Once the marker's own depth has been checked, the shipped depth is put back so that
            // it does not count as a difference.
            saved->arrInfoPosSpawn[i]->pos.z = parsed->arrInfoPosSpawn[i]->pos.z;
        }
        ASSERT_EQ(saved->listDoor.size(), parsed->listDoor.size()) << path;
        for (size_t i = 0; i < saved->listDoor.size(); ++i) {
            EXPECT_EQ(saved->listDoor[i]->position.z, ToolCreateStageMap::zDoorSpawn) << path;
            saved->listDoor[i]->position.z = parsed->listDoor[i]->position.z;
        }
        ASSERT_EQ(saved->listEnemysStart.size(), parsed->listEnemysStart.size()) << path;
        for (const auto& entry : saved->listEnemysStart) {
            EXPECT_EQ(entry->indexPosition, -1) << path;
            ASSERT_TRUE(entry->infoPosSpawnCustom) << path;
            EXPECT_EQ(entry->infoPosSpawnCustom->pos.z, ToolCreateStageMap::zUnitStartSpawn) << path;
        }
        // Start units come back with places of their own, so their records can't match the shipped
        // text. Both lists are emptied, which leaves their number, index and depth as the parts
        // checked for them.
        saved->listEnemysStart.clear();
        parsed->listEnemysStart.clear();
        EXPECT_EQ(saved->ToJSONText(), parsed->ToJSONText()) << path;
    }
}

TEST_F(StageEditorScene, MarkersShowTheirIdAFaintAreaAndAreGrabbedAtTheirPoint) {
    ToolCreateStageMap& map = OpenStage7();
    ASSERT_EQ(map.listPosSpawn.size(), 3u);
    // Point 2 is the one with type 2, a random area, so its marker has an area to draw; the other
    // two points have type 1.
    const PosSpawnInStage& random = *map.listPosSpawn[0];
    EXPECT_EQ(random.txtId->text, "2");
    EXPECT_EQ(random.bg->color, (Color{1.0f, 0.0f, 0.0f, 0.1f}));
    EXPECT_EQ(map.listUnitStartUI[0]->bg->color, (Color{1.0f, 0.0f, 0.0f, 0.1f}));
    EXPECT_EQ(map.listDoorUI[0]->bg->color, (Color{1.0f, 0.0f, 0.0f, 0.1f}));
    // A unit or door picture is larger than its handle: only the 0.4 square about the point grabs it.
    for (const Component* marker : {static_cast<const Component*>(map.listPosSpawn[1].TryGet()),
                                    static_cast<const Component*>(map.listUnitStartUI[0].TryGet()),
                                    static_cast<const Component*>(map.listDoorUI[0].TryGet())}) {
        ASSERT_TRUE(marker);
        // The handle belongs to the drag camera, not to the marker, and is found through the
        // marker's object. Null would mean that the marker can't be dragged.
        const ItemDrag* handle = map.dragCamera.HandleOf(marker->Owner());
        ASSERT_TRUE(handle) << marker->Owner().Name();
        EXPECT_EQ(handle->sizeItem, (Vector2{0.4f, 0.4f})) << marker->Owner().Name();
    }
}

TEST_F(StageEditorScene, ADoorsStageRowTakesEachTypedChangeAtOnce) {
    ToolCreateStageMap& map = OpenStage7();
    // Taken before the form opens, so the loop below can watch the record itself while the text
    // changes.
    auto door = map.listDoorUI[0]->infoDoor;
    map.listDoorUI[0]->ActiveRightTouch();
    Frames(2);
    TextInput* first = nullptr;
    // The row is recognised by its text: 101 is the first stage the door leads to in the seeded
    // file.
    for (TextInput* input : Scenes::Active().FindComponents<TextInput>()) {
        if (input->Owner().ActiveInHierarchy() && input->GetText() == "101") first = input;
    }
    ASSERT_TRUE(first);
    first->Focus();
    // The cases build on each other. Typing 3 on the way to 30 already stores stage 3, giving 3
    // and 205. Then 30x is no number and 0 is no accepted stage, so both leave 30 and 205
    // standing.
    for (const auto& [text, stages] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"3", {3, 205}}, {"30", {30, 205}}, {"30x", {30, 205}}, {"0", {30, 205}}}) {
        first->SetText(text);
        EXPECT_EQ(door->listRdMoveStage, stages) << text;
    }
    EXPECT_EQ(first->GetText(), "30") << "a refused text is put back";
    EXPECT_TRUE(first->IsFocused()) << "nothing ended the edit";
}

TEST_F(StageEditorScene, TheWavePopupLeavesItsKindAsItWasForAKindItDoesNotKnow) {
    ToolCreateStageMap& map = OpenStage7();
    for (const char* button : {"Waves", "Add wave", "Add wave"}) ASSERT_TRUE(Press(button)) << button;
    ASSERT_EQ(map.infoStage->waves.size(), 2u);
    // The kinds are set straight on the records, as a loaded file might hold them: 2 is one the
    // dropdown can show, 7 is not.
    map.infoStage->waves[0]->typeWave = 2;
    map.infoStage->waves[1]->typeWave = 7;
    // The rows' Edit buttons from the top, and the popup's own kind dropdown.
    auto editRow = [this](size_t row) {
        std::vector<Button*> edits;
        for (Button* b : Scenes::Active().FindComponents<Button>())
            if (b->Owner().Name() == "Edit" && b->Owner().ActiveInHierarchy()) edits.push_back(b);
        // The search need not return buttons in screen order. Sorting by falling y makes index 0
        // the top row, which belongs to waves[0].
        std::sort(edits.begin(), edits.end(),
                  [](Button* a, Button* b) { return a->GetTransform().Position().y > b->GetTransform().Position().y; });
        // A failed ASSERT leaves only this lambda, not the test, so the callers check for the
        // popup themselves.
        ASSERT_LT(row, edits.size());
        edits[row]->Press();
        Frames(2);
    };
    // Other dropdowns may be present in the scene, so the popup's own is told apart by its parent,
    // the object named WaveEdit.
    auto popupKind = []() -> Dropdown* {
        for (Dropdown* d : Scenes::Active().FindComponents<Dropdown>()) {
            const Transform* parent = d->GetTransform().Parent();
            if (parent && parent->Owner().Name() == "WaveEdit" && d->Owner().ActiveInHierarchy()) return d;
        }
        return nullptr;
    };
    editRow(0);
    ASSERT_TRUE(popupKind());
    // Kind 2 is shown as row 1. That is not the first row, so a dropdown that fell back to row 0
    // for the unknown kind would be caught below.
    EXPECT_EQ(popupKind()->Value(), 1);
    ASSERT_TRUE(Press("Close"));
    editRow(1);
    ASSERT_TRUE(popupKind());
    EXPECT_EQ(popupKind()->Value(), 1) << "an unknown kind moved the dropdown";
    EXPECT_EQ(map.infoStage->waves[1]->typeWave, 7) << "showing a wave rewrote its kind";
}

TEST_F(StageEditorScene, AMarkerRemovedMidDragLeavesTheDragToTheMarkerHeld) {
    ToolCreateStageMap& map = OpenStage7();
    ASSERT_EQ(map.listPosSpawn.size(), 3u);
    // Both references are taken before anything is deleted, because removing the first marker
    // shifts the list and index 1 would then name another one.
    PosSpawnInStage& held = *map.listPosSpawn[1];
    PosSpawnInStage& other = *map.listPosSpawn[2];
    // Touches the exact spot of the first point with id 4, which takes hold of the second marker
    // in the list.
    map.dragCamera.OnStartTouch({-1.0f, 0.0f}, {-1.0f, 0.0f});
    // The first handle leaves while the second is held: the held one must still be the one that moves.
    map.DeletePosSpawnUI(2);
    // The marker ends where the finger does, so a swipe to (0, -3) puts the held marker at (0, -3)
    // with its depth unchanged.
    map.dragCamera.OnSwipeTouch({0.0f, -3.0f}, {0.0f, -3.0f});
    // A rig of its own: panning must not carry the markers along.
    Transform& rig = CreateObject("Rig", &Scenes::Active()).GetTransform();
    map.dragCamera.Apply(rig);
    EXPECT_EQ(At(held), (Vector3{0.0f, -3.0f, 0.0f}));
    EXPECT_EQ(At(other), (Vector3{5.0f, 0.0f, 0.0f}));
    // Once the held marker itself goes, the touch holds none and moves no other marker.
    map.dragCamera.OnEndTouch();
    map.dragCamera.OnStartTouch({0.0f, -3.0f}, {0.0f, -3.0f});
    // Two markers with id 4 are left. The later one, at x 5, goes first, so it takes the second
    // call to remove the held one. The references held and other must not be used after this.
    map.DeletePosSpawnUI(4);
    map.DeletePosSpawnUI(4);
    map.dragCamera.OnSwipeTouch({7.0f, 7.0f}, {7.0f, 7.0f});
    map.dragCamera.Apply(rig);
    // The start unit and the door are the markers that remain, and neither may have followed the
    // swipe to (7, 7).
    EXPECT_EQ(At(*map.listUnitStartUI[0]), (Vector3{1.0f, 2.0f, ToolCreateStageMap::zUnitStartSpawn}));
    EXPECT_EQ(At(*map.listDoorUI[0]), (Vector3{-2.0f, 1.0f, ToolCreateStageMap::zDoorSpawn}));
}

TEST_F(StageEditorScene, AddingAConditionGrowsTheFormInPlaceAndMovesTheNextOneDown) {
    OpenStage7();
    for (const char* button : {"Waves", "Add wave", "Edit", "Units", "Add entry", "Add entry"}) {
        ASSERT_TRUE(Press(button)) << button;
    }
    // These refs turn false once their input is destroyed, which is how the test can tell forms
    // that were rebuilt from forms that were just moved.
    std::vector<Ref<TextInput>> amounts;
    for (TextInput* input : Scenes::Active().FindComponents<TextInput>()) {
        if (input->Owner().Name() == "Amount") amounts.emplace_back(input);
    }
    ASSERT_EQ(amounts.size(), 2u);
    // Each unit form has its own +Help button, so the lowest one on screen tells where the last
    // form stands. With none shown the result stays at 1e9.
    auto lowest = [] {
        float y = 1e9f;
        for (Button* b : Scenes::Active().FindComponents<Button>()) {
            if (b->Owner().Name() == "+Help" && b->Owner().ActiveInHierarchy())
                y = std::min(y, b->GetTransform().Position().y);
        }
        return y;
    };
    const float before = lowest();
    // Press takes the topmost match, so the condition is added to the first form, and the second
    // has to make room below it.
    ASSERT_TRUE(Press("+Die"));
    EXPECT_TRUE(amounts[0] && amounts[1]) << "the forms were rebuilt, not re-stacked";
    EXPECT_LT(lowest(), before - 10.0f) << "the second form did not move down";
}

TEST_F(StageEditorScene, ChoosingAUnitRedrawsOnlyTheAvatarAndABaseKeepsBeingABase) {
    Put(8,
        "{\"id\":8,\"listEnemysStart\":[{\"id\":3,\"indexPosition\":-1,\"infoPosSpawnCustom\":{\"type\":1}},"
        "{\"id\":1002,\"idSkin\":1,\"indexPosition\":-1,\"infoPosSpawnCustom\":{\"type\":1}}]}\n");
    // Stage 8 was written after the app had started, so the list is opened again before its row is
    // pressed.
    ASSERT_TRUE(Press("Stages"));
    ASSERT_TRUE(Press("Stage 8"));
    ASSERT_TRUE(Press("Edit"));
    ToolCreateStageMap* map = ToolCreateStageMap::instance();
    ASSERT_TRUE(map && map->listUnitStartUI.size() == 2u);
    auto unit = map->listUnitStartUI[0]->infoUnitWave;
    auto base = map->listUnitStartUI[1]->infoUnitWave;

    map->listUnitStartUI[0]->ActiveRightTouch();
    Frames(2);
    TextInput* amount = nullptr;
    for (TextInput* input : Scenes::Active().FindComponents<TextInput>()) {
        if (input->Owner().Name() == "Amount" && input->Owner().ActiveInHierarchy()) amount = input;
    }
    ASSERT_TRUE(amount);
    // Turns false if the input is destroyed, so it shows whether choosing a unit replaced the form
    // around it.
    const Ref<TextInput> before(amount);
    // The avatar button is named after the unit's id. Pressing it offers the units, and pressing
    // id:5 there makes the choice.
    ASSERT_TRUE(Press("id:3"));
    ASSERT_TRUE(Press("id:5"));
    EXPECT_EQ(unit->id, 5);
    EXPECT_TRUE(before) << "choosing a unit rebuilt the whole form";
    EXPECT_TRUE(Press("id:5")) << "the avatar shows the new unit";
    Press("Close");

    // A base offers base skins only (none are configured), never units.
    map->listUnitStartUI[1]->ActiveRightTouch();
    Frames(2);
    // A base is labelled by its skin, 1 here, while its id stays 1002.
    ASSERT_TRUE(Press("Base:1"));
    EXPECT_FALSE(Press("id:1"));
    EXPECT_EQ(base->id, 1002);
}

}  // namespace
}  // namespace harrow
