// The sample scene's saved data: a tree of every kind of value leaf, a nested group and two timers under the
// saver "example", and a group of the data panel's widget states. ExampleGameData is the scene's data manager:
// the first one made is the instance, a later one destroys its own object. Saves on pause and quit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "framework/data/savers/data_manager.h"
#include "framework/data/timers/time_counter_data.h"
#include "framework/data/timers/timer_task.h"

namespace harrow {

class DataSaver;

class DemoGroup2 : public DataGroup {
public:
    explicit DemoGroup2(int id);
    // Every value leaf drawn from one fresh number r in [0, 100).
    void RandomizeData();

    std::shared_ptr<IntegerData> intergerdata;
    std::shared_ptr<FloatData> floatData;
    std::shared_ptr<LongData> longData;
    std::shared_ptr<StringData> stringData;
    std::shared_ptr<BoolData> boolData;
    std::shared_ptr<DateTimeData> dateTimeData;
};

class DemoGroup1 : public DemoGroup2 {
public:
    explicit DemoGroup1(int id);
    // The sub-group's leaves, drawn as the top group's are.
    void RandomizeData();

    std::shared_ptr<TimeCounterData> timeCouterData;
    std::shared_ptr<TimerTask> timerTask;
    std::shared_ptr<DemoGroup2> subGroup;
};

class DemoGroup3 : public DataGroup {
public:
    explicit DemoGroup3(int id);

    std::shared_ptr<BoolData> toggleIsOn;
    std::shared_ptr<StringData> inputFieldText;
    std::shared_ptr<FloatData> progressBarValue;
    std::shared_ptr<IntegerData> tabIndex;
};

class ExampleGameData : public DataManager {
public:
    static ExampleGameData* Instance();

    void Init() override;
    void RandomizeData();
    void Log();
    void LogAll();
    static std::string LoadFile(const std::string& path) { return DataManager::LoadFile(path); }

    std::shared_ptr<DemoGroup1> exampleGroup;
    std::shared_ptr<DemoGroup3> demoGroup;
    DataSaver* mDataSaver = nullptr;
    bool mInitialized = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Ref<ExampleGameData>& mInstance();
};

// Sets every value leaf of the group from its own draw, in field order; the date becomes now.
void RandomizeValues(DemoGroup2& group, const std::function<int()>& draw);

}  // namespace harrow
