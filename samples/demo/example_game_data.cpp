/*
 * Builds the sample's tree of saved values and fills or prints it on request. Init creates the
 * saver and hangs two top groups on it; until then the group pointers are null, and the randomize
 * and log methods return without doing anything. The group constructors create the leaves and keep
 * typed pointers to them, so code can set a leaf directly while the base group still knows it by
 * id. A single shared instance reference decides which manager object survives.
 */
#include "samples/demo/example_game_data.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/data/savers/data_saver.h"
#include "framework/data/savers/data_saver_container.h"

namespace harrow {
namespace {

constexpr int kDrawLimit = 100;
// The comparison is strict: a draw of 50 gives false and 51 gives true.
constexpr int kTrueAbove = 50;
const std::string kSaverId = "example";

}  // namespace

// Ids must be unique within a group. This class takes 0 to 5, and a derived group adds its
// children to the same group, so it has to continue from 6.
DemoGroup2::DemoGroup2(int id) : DataGroup(id) {
    intergerdata = AddData(std::make_shared<IntegerData>(0, 0));
    floatData = AddData(std::make_shared<FloatData>(1, 0.0f));
    longData = AddData(std::make_shared<LongData>(2, 0));
    stringData = AddData(std::make_shared<StringData>(3, std::string()));
    boolData = AddData(std::make_shared<BoolData>(4, false));
    dateTimeData = AddData(std::make_shared<DateTimeData>(5));
}

// With draws 42, 7, 13, 5 and 50 the leaves become 42, 700, 130000, "5asd" and false. The draws
// are consumed in exactly this order, so a fixed sequence gives repeatable values, apart from the
// date.
void RandomizeValues(DemoGroup2& group, const std::function<int()>& draw) {
    group.intergerdata->Value(draw());
    group.floatData->Value(static_cast<float>(draw()) * 100.0f);
    // Widened before the multiplication, so a large draw does not overflow int.
    group.longData->Value(static_cast<int64_t>(draw()) * 10000);
    group.stringData->Value(IntText(draw()) + "asd");
    group.boolData->Value(draw() > kTrueAbove);
    group.dateTimeData->Value(DateTime::Now());
}

void DemoGroup2::RandomizeData() {
    RandomizeValues(*this, [] { return Random::Range(0, kDrawLimit); });
}

DemoGroup1::DemoGroup1(int id) : DemoGroup2(id) {
    timeCouterData = AddData(std::make_shared<TimeCounterData>(6));
    subGroup = AddData(std::make_shared<DemoGroup2>(7));
    timerTask = AddData(std::make_shared<TimerTask>(8, false));
}

// Leaves this group's own values alone; they are reached through the DemoGroup2 version.
void DemoGroup1::RandomizeData() {
    subGroup->RandomizeData();
}

DemoGroup3::DemoGroup3(int id) : DataGroup(id) {
    toggleIsOn = AddData(std::make_shared<BoolData>(0, false));
    inputFieldText = AddData(std::make_shared<StringData>(1, std::string()));
    progressBarValue = AddData(std::make_shared<FloatData>(2, 0.0f));
    // Id 3 stays free: the ids are the children's saved keys, so none moves up to fill the gap.
    tabIndex = AddData(std::make_shared<IntegerData>(4, 0));
}

Ref<ExampleGameData>& ExampleGameData::mInstance() {
    static Ref<ExampleGameData> instance;
    return instance;
}

ExampleGameData* ExampleGameData::Instance() {
    return mInstance().TryGet();
}

void ExampleGameData::OnCreate() {
    if (!mInstance()) {
        mInstance() = this;
    } else if (mInstance().TryGet() != this) {
        Destroy(Owner());
    }
}

void ExampleGameData::OnDestroy() {
    // A duplicate that destroys itself also comes through here, and must not clear the reference
    // to the surviving instance.
    if (mInstance().TryGet() == this) mInstance() = nullptr;
}

void ExampleGameData::Init() {
    if (mInitialized) return;
    // Set before the work starts, so a repeated call adds no second pair of groups.
    mInitialized = true;
    mDataSaver = DataSaverContainer::CreateSaver(kSaverId);
    // When no saver could be created, the one already held under this id is used.
    if (!mDataSaver) mDataSaver = DataSaverContainer::GetSaver(kSaverId);
    exampleGroup = AddMainDataGroup(std::make_shared<DemoGroup1>(0), *mDataSaver);
    demoGroup = AddMainDataGroup(std::make_shared<DemoGroup3>(1), *mDataSaver);
    // Runs last, so the base set-up finds both groups already added.
    DataManager::Init();
}

void ExampleGameData::RandomizeData() {
    if (!exampleGroup) return;
    // The qualified name picks the base version for the top group's leaves; the next call handles
    // the nested group. Dropping the qualifier would randomize the nested group twice and the top
    // one never.
    exampleGroup->DemoGroup2::RandomizeData();
    exampleGroup->RandomizeData();
}

void ExampleGameData::Log() {
    if (!exampleGroup) return;
    const DemoGroup1& g = *exampleGroup;
    // The date can be unset, in which case an empty text is printed.
    const std::optional<DateTime>& when = g.dateTimeData->Value();
    harrow::Log::Message("intergerdata: " + IntText(g.intergerdata->Value()));
    harrow::Log::Message("floatData: " + FloatG7(g.floatData->Value()));
    harrow::Log::Message("longData: " + IntText(g.longData->Value()));
    harrow::Log::Message("stringData: " + g.stringData->Value().value_or(""));
    harrow::Log::Message("boolData: " + BoolText(g.boolData->Value()));
    harrow::Log::Message("dateTimeData: " + (when ? when->ToString() : std::string()));
    harrow::Log::Message("timeCouterData: " + DoubleText(g.timeCouterData->GetRemainSeconds()));
    harrow::Log::Message("timerTask: " + IntText(g.timerTask->RemainSeconds()));
}

void ExampleGameData::LogAll() {
    if (!mDataSaver) return;
    // The two lines show the stored state beside the live one, so changes not yet saved appear as
    // a difference.
    harrow::Log::Message("Saved Data: " + mDataSaver->GetSavedData());
    harrow::Log::Message("Running Data: " + mDataSaver->GetCurrentData());
}

}  // namespace harrow
