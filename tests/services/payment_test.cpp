/*
 * Buys products through PaymentHelper from a local store and checks which answers reach the
 * caller. The outcome is either set beforehand in the store's settings or given by pressing Buy or
 * Cancel on its prompt. Answers from the store need a few frames, while refusals arrive inside the
 * Purchase call itself. Callbacks append to a vector, so one comparison checks both the answer and
 * how often it came.
 */
#include "services/payment/game_payment.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

class PaymentTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        store = std::make_shared<LocalStoreSdk>(LocalStoreSettings{.prices = {{"gem_pack_1", 1.99}}});
        // Set before GamePayment is created, so the component meets this store from the start.
        Services::SetStore(store);
        CreateObject("Payment").AddComponent<GamePayment>();
        CreateObject("PaymentHelper").AddComponent<PaymentHelper>();
    }
    // Purchases are refused until this has succeeded. Call it once per test, as a second entry in
    // initAnswers would fail the comparison.
    void InitStore() {
        PaymentHelper::InitProducts({{"gem_pack_1"}, {"chest_2"}}, [this](bool ok) { initAnswers.push_back(ok); });
        Frames(2);
        ASSERT_EQ(initAnswers, std::vector<bool>{true});
    }
    // Holds the vector by reference, so the vector must outlive the purchase.
    GamePayment::Callback Into(std::vector<bool>& answers) {
        return [&answers](bool ok) { answers.push_back(ok); };
    }

    std::shared_ptr<LocalStoreSdk> store;
    std::vector<bool> initAnswers;
};

TEST_F(PaymentTest, EveryEndOfAPurchaseAnswersItsCallerExactlyOnce) {
    struct Case {
        StoreAnswer answer;
        bool paid;
    };
    // Success has to come first: the log is not cleared between cases, so the failure message of
    // an earlier Cancel or Fail would still be found.
    const Case cases[] = {{StoreAnswer::Succeed, true}, {StoreAnswer::Cancel, false}, {StoreAnswer::Fail, false}};
    InitStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Copied, changed and put back whole, so the prices from SetUp stay.
        LocalStoreSettings settings = store->Settings();
        settings.answer = c.answer;
        store->SetSettings(settings);
        std::vector<bool> answers;
        PaymentHelper::Purchase("gem_pack_1", Into(answers));
        Frames(5);
        EXPECT_EQ(answers, std::vector<bool>{c.paid});
        EXPECT_EQ(Logged("GamePayment Purchase Failed product: gem_pack_1 \n reason "), !c.paid);
    }
}

TEST_F(PaymentTest, ASecondPurchaseWhileOneRunsIsRefusedAndTheFirstKeepsItsCaller) {
    InitStore();
    std::vector<bool> first, second;
    PaymentHelper::Purchase("gem_pack_1", Into(first));
    Frames(2);
    // With no answer chosen in the settings, the purchase waits at a prompt until a button is
    // pressed.
    ASSERT_TRUE(store->Prompt().has_value()) << "the store asks the player";
    PaymentHelper::Purchase("chest_2", Into(second));
    // No frame has run since the call, so the refusal came from within Purchase.
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(store->Prompt()->productId, "gem_pack_1");

    store->PressBuy();
    Frames(3);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});

    std::vector<bool> third;
    PaymentHelper::Purchase("chest_2", Into(third));
    store->PressCancel();
    Frames(3);
    EXPECT_EQ(third, std::vector<bool>{false});
    EXPECT_EQ(first, std::vector<bool>{true}) << "a used callback is never called again";
}

TEST_F(PaymentTest, PurchasesTheStoreCannotTakeAreRefusedAtOnce) {
    std::vector<bool> early;
    PaymentHelper::Purchase("gem_pack_1", Into(early));
    EXPECT_EQ(early, std::vector<bool>{false});
    EXPECT_TRUE(Logged("GamePayment is not initialized"));

    InitStore();
    std::vector<bool> unknown;
    PaymentHelper::Purchase("no_such_pack", Into(unknown));
    EXPECT_EQ(unknown, std::vector<bool>{false});
    EXPECT_TRUE(Logged("Product no_such_pack is not available!"));
    // An unknown product has price 0 and an empty price text; neither call throws.
    EXPECT_DOUBLE_EQ(PaymentHelper::GetLocalizedPrice("no_such_pack"), 0.0);
    EXPECT_EQ(PaymentHelper::GetLocalizedPriceString("no_such_pack"), "");
    EXPECT_DOUBLE_EQ(PaymentHelper::GetLocalizedPrice("gem_pack_1"), 1.99);
    EXPECT_FALSE(PaymentHelper::GetLocalizedPriceString("gem_pack_1").empty());
}

TEST_F(PaymentTest, AStoreThatCannotSellFailsInitialisation) {
    // This replaces all the settings, so the price from SetUp goes too.
    store->SetSettings({.available = false});
    std::vector<bool> answers;
    PaymentHelper::InitProducts({{"gem_pack_1"}}, Into(answers));
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Logged("GamePayment Initialize Failed"));
    EXPECT_FALSE(GamePayment::Instance()->Initialized());
}

}  // namespace
}  // namespace harrow
