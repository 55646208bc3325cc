/*
 * Checks the manager's sign-in, cloud files, database and remote settings against local services,
 * and a file definition by itself. Sign-in goes to the local cloud service, which keeps a record
 * file that must not hold secrets. Downloads go through a scripted storage whose result each case
 * sets beforehand, so every kind of answer can be produced at will. Most tests leave out the
 * set-up on purpose, since the answers given without it are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_analytics_sdk.h"
#include "engine/sdk/local/local_cloud_sdk.h"
#include "services/firebase/r_firebase_manager.h"
#include "services/firebase/r_firebase_services.h"
#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

// Storage whose every download ends with the result given.
class ScriptedStorage final : public CloudStorageSdk {
public:
    // The task is already finished when it is returned, so the answer reaches the caller without a
    // frame being run. The Download helper below relies on that.
    SdkTask Download(std::string_view) override { return CompletedTask(result); }
    void Upload(std::string_view, std::string_view, std::function<void(bool)> done) override { done(true); }
    void Delete(std::string_view, std::function<void(bool)> done) override { done(true); }
    void Cancel() override {}
    SdkTaskResult result;
};

class CloudServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Services::SetAnalytics(std::make_shared<LocalAnalyticsSdk>());
        CreateObject("RFirebaseManager").AddComponent<RFirebaseManager>();
    }
    void SetUpService() {
        RFirebaseManager::Init({});
        Frames(3);
        ASSERT_TRUE(RFirebaseManager::initialized());
    }
    // Which of DownloadFile's three answers came, with the text found.
    std::string Download() {
        // Stays as it is if no callback runs, which keeps silence apart from the three real
        // answers.
        std::string answer = "none";
        RFirebaseManager::DownloadFile(
            SavedFileDefinition("saves", "slot1.json", {}), [&](const std::string& text) { answer = "found " + text; },
            [&] { answer = "not found"; }, [&] { answer = "failed"; });
        return answer;
    }
};

TEST_F(CloudServicesTest, SigningInSetsUpTheDatabaseAndStorageAndTheTokenStaysOffTheRecord) {
    std::vector<bool> answers;
    // There is no separate set-up here: signing in alone has to make the database and storage
    // ready. Both requests are made before any frame runs, and each must get its own answer.
    RFirebaseManager::SigninAnonymously([&](bool ok) { answers.push_back(ok); });
    RFirebaseManager::SignInWithCustomToken("secret-token-123", [&](bool ok) { answers.push_back(ok); });
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(RFirebaseManager::database().Initialized());
    EXPECT_TRUE(RFirebaseManager::storage().Initialized());
    EXPECT_TRUE(RFirebaseManager::auth().logged());

    // Waiting with get is possible because this answer needs no frame to complete.
    const SdkTaskResult email = RFirebaseAuth::Instance().SigninWithEmailAsync("a@b.c", "hunter2").get();
    EXPECT_TRUE(email.faulted) << "e-mail accounts need the online service";
    RFirebaseManager::auth().SignOut();
    EXPECT_FALSE(RFirebaseManager::auth().logged());

    std::string text, error;
    ReadTextFile(temp / kCloudFile, text, error);
    // The record names the call that was made, which shows that the file was written and read.
    // Without this, the checks that the token and password are absent would pass on an empty text.
    EXPECT_NE(text.find("SignInWithCustomToken"), std::string::npos);
    EXPECT_EQ(text.find("secret-token-123"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
}

TEST_F(CloudServicesTest, ADownloadTellsFoundNotFoundAndFailedApart) {
    auto storage = std::make_shared<ScriptedStorage>();
    Services::SetStorage(storage);
    // The storage would deliver this text, so the failed answer comes from the manager refusing to
    // ask before it is set up.
    storage->result.text = "data";
    EXPECT_EQ(Download(), "failed") << "before the set-up only the failed answer comes";
    SetUpService();
    struct Case {
        SdkTaskResult result;
        std::string answer;
    };
    // Only a fault whose message says the file is missing counts as not found, in either of the
    // two wordings. Any other fault, or the second flag by itself, is failed, so a caller does not
    // take a broken connection for a save that never existed.
    for (const Case& c :
         {Case{{false, false, "", "{\"level\":3}"}, "found {\"level\":3}"},
          Case{{true, false, "Object Not Found", ""}, "not found"},
          Case{{true, false, "The file does not exist", ""}, "not found"},
          Case{{true, false, "network unreachable", ""}, "failed"}, Case{{false, true, "", ""}, "failed"}}) {
        storage->result = c.result;
        EXPECT_EQ(Download(), c.answer) << c.result.error;
    }
}

TEST_F(CloudServicesTest, TheDatabaseStandInAnswersThatItIsUnreachable) {
    std::vector<std::string> answers;
    // Starts as true, so the check passes only if the callback really runs and writes false.
    bool connected = true;
    RFirebaseManager::CheckConnection([&](bool ok) { connected = ok; });
    EXPECT_FALSE(connected) << "not set up";
    // Both requests answer within the call and no frame is run, so the answers come in the order
    // of the requests.
    CustomFirebaseDatabase::Instance().SaveUserDataToCloud(
        "p1", "{}", [&](bool ok) { answers.push_back(ok ? "saved" : "not saved"); });
    RFirebaseDatabase::Instance().GetData(
        {"users/p1"}, [&](const std::string& text, bool ok) { answers.push_back(text + (ok ? "read" : "not read")); });
    EXPECT_EQ(answers, (std::vector<std::string>{"not saved", "not read"}));
}

// No part of the game fetches remote settings: every value is its default, whatever files lie in the data folder.
TEST_F(CloudServicesTest, RemoteSettingsAnswerTheirDefaultsWhateverTheDataFolderHolds) {
    RFirebaseRemote& remote = RFirebaseManager::remote();
    std::string error;
    // Each value in the file differs from the default asked for below, so a setting read from it
    // would show up at once.
    WriteFileAtomically(temp / "remote_config.json", R"({"reward": 2.5, "title": "Spring", "sale": true})", error);
    remote.FetchDataAsync();
    EXPECT_EQ(remote.GetNumberValue("reward", 1.0), 1.0);
    EXPECT_EQ(remote.GetStringValue("title", "none"), "none");
    EXPECT_EQ(remote.GetBoolValue("sale", false), false);
}

TEST_F(CloudServicesTest, AFileDefinitionKeepsOnlyCompleteMetadata) {
    // A pair lacking its key or its value is left out, so of the four only a and c remain, joined
    // by a single backslash.
    SavedFileDefinition file("saves", "slot1.json", {{"a", "1"}, {"b", ""}, {"", "x"}, {"c", "3"}});
    EXPECT_EQ(file.metaData, "a=1\\c=3");
    // The location is made of the bucket and the folder; the file's name is not part of it.
    EXPECT_EQ(file.GetStorageLocation("bucket"), "bucket/saves");
}

}  // namespace
}  // namespace harrow
