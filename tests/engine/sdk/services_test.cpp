#include "engine/sdk/services.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/loop.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/sdk/local/local_store_sdk.h"

namespace harrow {
namespace {

TEST(Services, StandInsServeUntilATestInstallsItsOwnAndComeBackAfterAReset) {
    Services::Reset();
    std::shared_ptr<AdsSdk> standIn = Services::Ads();
    EXPECT_NE(dynamic_cast<LocalAdsSdk*>(standIn.get()), nullptr);
    EXPECT_EQ(Services::Ads(), standIn) << "one stand-in for the process, not one a call";

    auto scripted = std::make_shared<LocalStoreSdk>(LocalStoreSettings{.answer = StoreAnswer::Fail});
    Services::SetStore(scripted);
    EXPECT_EQ(Services::Store(), scripted);

    Loop::Reset();
    EXPECT_NE(Services::Store(), scripted);
    EXPECT_NE(Services::Ads(), standIn);
    // The one dropped still serves whoever holds it.
    standIn->LoadRewarded("unit", {});
    EXPECT_FALSE(standIn->IsRewardedReady());
    Services::Reset();
}

}  // namespace
}  // namespace harrow
