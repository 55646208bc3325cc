// The designers' plan tables: every shipped plan set survives the trip into rows and back, a sheet's changes
// land on the one place they name, and bad rows are refused with the row named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/text/json.h"
#include "game/ai/plans/plan_ai_tables.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

using Tool = ConfigToolPlanAI;

// Reads the whole file in one go; a file that cannot be opened gives an empty string, which is
// left to the JSON reader to report.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Absent and empty arrays mean the same to the plan code; the tables keep only one of them.
std::string Normalised(const SetInfoPlanUnitScriptable& asset) {
    std::string text = JsonWrite(asset);
    // Each "[]" becomes "null" in place, so a field written as [] compares equal to one written as
    // null. The search resumes at the replaced spot, and since "null" holds no brackets the loop
    // always moves on.
    for (size_t at = text.find("[]"); at != std::string::npos; at = text.find("[]", at)) text.replace(at, 2, "null");
    return text;
}

TEST(PlanAiTables, EveryShippedPlanSetComesBackFromTheTablesUnchanged) {
    // The shipped data is read from disk, so the test stops here when the resource root is not
    // found.
    ASSERT_TRUE(Resources::FindRoot(nullptr));
    std::vector<std::unique_ptr<SetInfoPlanUnitScriptable>> shipped;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "Datas/DataPlanAIUnit")) {
        auto asset = std::make_unique<SetInfoPlanUnitScriptable>();
        JsonError error;
        ASSERT_TRUE(JsonRead(ReadFile(file.path()), *asset, &error)) << error.ToString();
        shipped.push_back(std::move(asset));
    }
    // Without a lower bound an almost empty folder would let the comparisons below pass with
    // little to compare.
    ASSERT_GE(shipped.size(), 10u);
    PlanAITables tables;
    size_t planCount = 0;
    size_t conditionCount = 0;
    for (const auto& asset : shipped) {
        std::string error;
        ASSERT_TRUE(tables.AddAsset(*asset, error)) << error;
        const AllPlanUse& all = asset->allPlanUse;
        // Counts plans and conditions as the assets hold them, repeats included, to compare with
        // the table rows later. A list that is absent counts as empty.
        for (const auto& list : {all.arrXLUnknow, all.arrXLBarrier, all.arrXLAttackTarget, all.arrPlanTrigger,
                                 all.arrPlanTriggerAutoAttack, all.arrPlanTriggerAutoAttackMelee}) {
            for (const PlanAction& plan : list ? *list : std::vector<PlanAction>{}) {
                planCount++;
                for (const auto& l : plan.dkKh ? *plan.dkKh : std::vector<ListConditionAction>{}) {
                    conditionCount += l.dkActions ? l.dkActions->size() : 0;
                }
            }
        }
    }
    // Zombies share their die and hit plans, so equal rows must have been written once.
    EXPECT_EQ(tables.sheets.size(), shipped.size());
    EXPECT_LT(tables.plans.size(), planCount);
    EXPECT_LT(tables.conditions.size(), conditionCount);
    // Rebuilding starts only after all assets have been added, so a shared row spoiled by a later
    // unit would show up in an earlier one.
    for (const auto& asset : shipped) {
        SetInfoPlanUnitScriptable rebuilt;
        std::string error;
        // The asset keeps its unit id as text while the tables look it up as a number.
        ASSERT_TRUE(tables.BuildAsset(std::stoi(asset->idUnit), rebuilt, error)) << error;
        EXPECT_EQ(Normalised(rebuilt), Normalised(*asset)) << "unit " << asset->idUnit;
    }
}

// One plan whose start, end, action start and action end lists are all the same list row of one condition,
// used by a sheet entry with the given change.
PlanAITables OneSharedListSheet(int value, float v, int place) {
    // The rows form a chain of ids: sheet entry 5 names plan 4, which names action 3, and both
    // plan and action name list 2, which names condition 1. Each kind has its own id, so a lookup
    // in the wrong table finds nothing.
    PlanAITables tables;
    ConditionActionDefinition condition;
    condition.id = 1;
    condition.typeDk = 4;
    condition.timeEnd = 1.0f;
    tables.conditions = {condition};
    ListConditionActionDefinition list;
    list.id = 2;
    list.dkActions = {1};
    tables.lists = {list};
    ActionAIUnitDefinition action;
    action.id = 3;
    action.typeAction = 2;
    // The action names the same list row for its start and its end, and the plan does so too. A
    // change to one of these four uses must not reach the other three.
    action.dkAction = action.dkEndAction = {2};
    tables.actions = {action};
    PlanAIUnitDefinition plan;
    plan.id = 4;
    plan.typeKH = 2;
    plan.tileGetKH = 1;
    plan.listInfoActionAI = {3};
    plan.dkKh = plan.dkEndKh = {2};
    tables.plans = {plan};
    InfoAIUnitDefinition entry;
    entry.id = 5;
    entry.typeBaseXLPlan = TypeManager::XL_PLAN_ATTACK_TARGET;
    entry.idBaseKH = 4;
    // The entry carries its own values for these two fields; the built plan must have 8 and 3, not
    // the 1 set on the plan row.
    entry.tileGetKH = 8;
    entry.tileGiamGetKH = 3;
    // These three columns belong together by position: what to change, the new value, and where.
    // Their lengths must match.
    entry.typeCS = {value};
    entry.valueCS = {v};
    entry.posCS = {place};
    // Picks the first action, the first list and the first condition; the indexes count from 0
    // within the built plan.
    entry.indexAction = entry.indexListCondition = entry.indexCondition = {0};
    tables.sheets = {{PlanAIUnitAllDefinition{}, {entry}}};
    tables.sheets[0].unit.idUnit = 40;
    return tables;
}

TEST(PlanAiTables, AChangeLandsOnlyOnThePlaceItNames) {
    struct Case {
        int value;
        int place;
        // Which of plan, action, plan start, plan end, action start, action end changed.
        int changed;
    };
    // The place decides where a value lands, so the attack id appears three times: on the plan, on
    // the action, and on a condition in the action's end list.
    const Case cases[] = {
        {Tool::CS_IDATTACK, Tool::TO_PLAN, 0},
        {Tool::CS_IDATTACK, Tool::TO_ACTION, 1},
        {Tool::CS_CONDITION_KC_ACTION, Tool::TO_PLAN_DK_ACTIVE, 2},
        {Tool::CS_CONDITION_TIME_END, Tool::TO_PLAN_DK_END, 3},
        {Tool::CS_CONDITION_KC_MIN, Tool::TO_ACTION_DK_ACTIVE, 4},
        {Tool::CS_CONDITION_KC_MAX, Tool::TO_ACTION_DK_END, 5},
        {Tool::CS_IDATTACK, Tool::TO_ACTION_DK_END, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " place " << c.place);
        SetInfoPlanUnitScriptable asset;
        std::string error;
        // The marker value 7 is not used by the rows in any of the fields checked below, so
        // finding it means that the change landed there.
        ASSERT_TRUE(OneSharedListSheet(c.value, 7.0f, c.place).BuildAsset(40, asset, error)) << error;
        ASSERT_TRUE(asset.allPlanUse.arrXLAttackTarget);
        const PlanAction& plan = (*asset.allPlanUse.arrXLAttackTarget)[0];
        EXPECT_EQ(plan.tileGetKH, 8);
        EXPECT_EQ(plan.tileGiamGetKH, 3);
        const InfoActionAI& action = (*plan.listInfoActionAI)[0];
        // The order is plan start, plan end, action start, action end, which makes position i
        // match the case number i + 2.
        const ConditionAction* conditions[] = {&(*(*plan.dkKh)[0].dkActions)[0], &(*(*plan.dkEndKh)[0].dkActions)[0],
                                               &(*(*action.dkAction)[0].dkActions)[0],
                                               &(*(*action.dkEndAction)[0].dkActions)[0]};
        // Compares both ways: the named place must hold the marker and the other places must not.
        // If the one shared condition row were changed directly, all four conditions would show
        // it.
        EXPECT_EQ(plan.idAttack == 7, c.changed == 0);
        EXPECT_EQ(action.idAttack == 7, c.changed == 1);
        for (int i = 0; i < 4; ++i) {
            const ConditionAction& k = *conditions[i];
            bool touched =
                k.idAttack == 7 || k.kcAction == 7.0f || k.timeEnd == 7.0f || k.kcMin == 7.0f || k.kcMax == 7.0f;
            EXPECT_EQ(touched, c.changed == i + 2) << "condition place " << i;
        }
    }
}

TEST(PlanAiTables, BadRowsAreRefusedWithTheRowNamed) {
    struct Case {
        const char* name;
        void (*spoil)(PlanAITables&);
        const char* expected;
    };
    // Each case breaks one thing in a sheet that is otherwise complete and gives the part of the
    // message that names it. For "missing condition" the condition's id becomes 9, so list row 2
    // still asks for row 1 and finds none.
    const Case cases[] = {
        {"missing plan", [](PlanAITables& t) { t.plans.clear(); }, "plan entry 5 names plan row 4"},
        {"missing condition", [](PlanAITables& t) { t.conditions[0].id = 9; },
         "condition list row 2 names condition row 1"},
        {"twice the same id", [](PlanAITables& t) { t.actions.push_back(t.actions[0]); }, "two action rows have id 3"},
        {"no such action", [](PlanAITables& t) { t.sheets[0].plans[0].indexAction = {1}; }, "no action 1"},
        {"no such condition", [](PlanAITables& t) { t.sheets[0].plans[0].indexCondition = {-1}; },
         "no condition -1 in list 0"},
        {"short column", [](PlanAITables& t) { t.sheets[0].plans[0].valueCS.clear(); }, "differ in length"},
        {"list kind", [](PlanAITables& t) { t.sheets[0].plans[0].typeBaseXLPlan = 7; }, "list kind 7"},
        {"condition value on a plan", [](PlanAITables& t) { t.sheets[0].plans[0].posCS = {Tool::TO_PLAN}; },
         "value 4 is not one of a plan"},
        {"other unit", [](PlanAITables& t) { t.sheets[0].unit.idUnit = 41; }, "no plan sheet for unit 40"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one broken row cannot carry over into the next.
        PlanAITables tables = OneSharedListSheet(Tool::CS_CONDITION_KC_MIN, 2.0f, Tool::TO_ACTION_DK_ACTIVE);
        c.spoil(tables);
        SetInfoPlanUnitScriptable asset;
        std::string error;
        EXPECT_FALSE(tables.BuildAsset(40, asset, error)) << c.name;
        // The expected text may stand anywhere in the message, so wording around it can change
        // without failing the test.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
    PlanAITables tables;
    SetInfoPlanUnitScriptable asset;
    std::string error;
    // The tables store unit ids as numbers, so an id that is not a number is refused when the
    // asset is added.
    asset.idUnit = "spitter";
    EXPECT_FALSE(tables.AddAsset(asset, error));
    EXPECT_NE(error.find("\"spitter\" is not a unit id"), std::string::npos) << error;
    asset.idUnit = "10";
    ASSERT_TRUE(tables.AddAsset(asset, error));
    // A second asset for unit 10 is refused. The single sheet counted below shows that neither
    // this attempt nor the one with the bad id left anything behind.
    EXPECT_FALSE(tables.AddAsset(asset, error));
    EXPECT_EQ(tables.sheets.size(), 1u);
}

}  // namespace
}  // namespace harrow
