#include "engine/sdk/local/local_store_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// A store that has registered two products and answered its initialisation.
struct OpenStore {
    explicit OpenStore(StoreAnswer answer) : store({.answer = answer, .prices = {{"gems_100", 4.99}}}) {
        store.Initialize({"gems_100", "chest_gold", "", "gems_100"}, [this](bool ok) { initialized.push_back(ok); });
        store.Step();
    }

    bool Buy(const std::string& id) {
        return store.Purchase(id, [this](const PurchaseOutcome& o) { outcomes.push_back(o); });
    }

    LocalStoreSdk store;
    std::vector<bool> initialized;
    std::vector<PurchaseOutcome> outcomes;
};

TEST(LocalStore, RegistersEachProductOnceWithATestPrice) {
    OpenStore s(StoreAnswer::Succeed);
    EXPECT_EQ(s.initialized, std::vector<bool>{true});
    ASSERT_EQ(s.store.Products().size(), 2u);
    EXPECT_EQ(s.store.Product("gems_100")->priceText, "$4.99");
    EXPECT_EQ(s.store.Product("chest_gold")->priceText, "$0.99");
    EXPECT_FALSE(s.store.Product("unknown").has_value());
}

TEST(LocalStore, EveryPurchaseAnswersExactlyOnceAndNeverInsideTheCall) {
    struct Case {
        StoreAnswer answer;
        PurchaseResult result;
    };
    const Case cases[] = {
        {StoreAnswer::Succeed, PurchaseResult::Succeeded},
        {StoreAnswer::Cancel, PurchaseResult::Cancelled},
        {StoreAnswer::Fail, PurchaseResult::Failed},
    };
    for (const Case& c : cases) {
        OpenStore s(c.answer);
        ASSERT_TRUE(s.Buy("gems_100"));
        EXPECT_TRUE(s.outcomes.empty()) << PurchaseResultName(c.result);
        for (int frame = 0; frame < 3; frame++) s.store.Step();
        ASSERT_EQ(s.outcomes.size(), 1u) << PurchaseResultName(c.result);
        EXPECT_EQ(s.outcomes[0].result, c.result);
        EXPECT_EQ(s.outcomes[0].productId, "gems_100");
        EXPECT_FALSE(s.store.PurchasePending());
    }
}

TEST(LocalStore, ASecondPurchaseWhileOneRunsIsRefusedAndTheFirstAnswersItsOwnCaller) {
    OpenStore s(StoreAnswer::Player);
    LogCapture log;
    std::vector<std::string> second;
    ASSERT_TRUE(s.Buy("gems_100"));
    EXPECT_FALSE(s.store.Purchase("chest_gold", [&](const PurchaseOutcome& o) { second.push_back(o.productId); }));
    ASSERT_TRUE(s.store.Prompt().has_value());
    EXPECT_EQ(s.store.Prompt()->productId, "gems_100");
    s.store.PressBuy();
    s.store.PressCancel();
    s.store.Step();
    s.store.Step();
    ASSERT_EQ(s.outcomes.size(), 1u);
    EXPECT_EQ(s.outcomes[0].result, PurchaseResult::Succeeded);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(s.Buy("chest_gold")) << "once answered, the next purchase may start";
}

TEST(LocalStore, RefusesPurchasesItCannotMake) {
    LogCapture log;
    LocalStoreSdk unopened;
    EXPECT_FALSE(unopened.Purchase("gems_100", [](const PurchaseOutcome&) { FAIL() << "answered a refusal"; }));
    LocalStoreSdk offline({.available = false});
    std::vector<bool> answers;
    offline.Initialize({"gems_100"}, [&](bool ok) { answers.push_back(ok); });
    offline.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(offline.Initialized());
    OpenStore s(StoreAnswer::Succeed);
    EXPECT_FALSE(s.Buy("not_registered"));
    s.store.Step();
    EXPECT_TRUE(s.outcomes.empty());
}

TEST(LocalStore, AnAnswerThatStartsTheNextPurchaseIsServed) {
    OpenStore s(StoreAnswer::Succeed);
    std::vector<std::string> order;
    ASSERT_TRUE(s.store.Purchase("gems_100", [&](const PurchaseOutcome& o) {
        order.push_back(o.productId);
        EXPECT_TRUE(s.store.Purchase("chest_gold", [&](const PurchaseOutcome& p) { order.push_back(p.productId); }));
    }));
    s.store.Step();
    s.store.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"gems_100", "chest_gold"}));
}

}  // namespace
}  // namespace harrow
