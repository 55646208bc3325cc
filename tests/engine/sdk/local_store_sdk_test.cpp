/*
 * Drives the local store through registering products, buying and answering, with the answer
 * either scripted or given by pressing the prompt's buttons. A helper opens a store and collects
 * its answers in lists, which the tests compare after stepping the store by hand. Initialisation
 * and purchases are both answered from a later step, so a test has to step before it looks. A
 * purchase that is refused returns false and its callback is not called.
 */
#include "engine/sdk/local/local_store_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// A store that has registered three products (one listed twice, one without an id) and answered its
// initialisation.
struct OpenStore {
    // The only scripted price is for gems_100; the other products keep what their listing says.
    // The callbacks point to this object, so it must stay where it was built.
    explicit OpenStore(StoreAnswer answer) : store({.answer = answer, .prices = {{"gems_100", 4.99}}}) {
        store.Initialize({{"gems_100", "Pile of Gems", "$1", 1.0},
                          {"chest_gold"},
                          {"", "Nameless", "$2", 2.0},
                          {"starter", "Starter Pack", "$2.5", 2.5},
                          {"gems_100", "Second listing", "$9", 9.0}},
                         [this](bool ok) { initialized.push_back(ok); });
        // Delivers the answer to the initialisation, so every test starts with an open store.
        store.Step();
    }

    // Returns whether the purchase was accepted. Its result comes later, through outcomes.
    bool Buy(const std::string& id) {
        return store.Purchase(id, [this](const PurchaseOutcome& o) { outcomes.push_back(o); });
    }

    LocalStoreSdk store;
    std::vector<bool> initialized;
    std::vector<PurchaseOutcome> outcomes;
};

TEST(LocalStore, SellsEachProductOnceAsListedUnlessAPriceIsScripted) {
    OpenStore s(StoreAnswer::Succeed);
    EXPECT_EQ(s.initialized, std::vector<bool>{true});
    // Five entries were listed: the one without an id and the second gems_100 are left out, which
    // leaves three.
    ASSERT_EQ(s.store.Products().size(), 3u);
    struct Case {
        std::string id, title, priceText;
        double price;
    };
    const Case cases[] = {
        {"gems_100", "Pile of Gems", "$4.99", 4.99},  // the scripted price wins, the listed name stays
        {"chest_gold", "chest_gold", "$0.99", 0.99},  // listed without name or price
        {"starter", "Starter Pack", "$2.5", 2.5},     // the listed text as it stands
    };
    for (const Case& c : cases) {
        std::optional<StoreProduct> p = s.store.Product(c.id);
        ASSERT_TRUE(p.has_value()) << c.id;
        EXPECT_EQ(p->title, c.title);
        EXPECT_EQ(p->priceText, c.priceText);
        EXPECT_DOUBLE_EQ(p->price, c.price);
    }
    EXPECT_FALSE(s.store.Product("unknown").has_value());
}

// Uses a product without a scripted price, so the prompt must show the listed text "$2.5"
// unchanged.
TEST(LocalStore, TheConfirmationNamesTheProductAndItsListedPrice) {
    OpenStore s(StoreAnswer::Player);
    ASSERT_TRUE(s.Buy("starter"));
    std::optional<PurchasePrompt> prompt = s.store.Prompt();
    ASSERT_TRUE(prompt.has_value());
    EXPECT_EQ(prompt->title, "Starter Pack");
    EXPECT_EQ(prompt->priceText, "$2.5");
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
        // Still empty straight after the call, even for scripted answers, so a caller can finish
        // its own work before the result arrives.
        EXPECT_TRUE(s.outcomes.empty()) << PurchaseResultName(c.result);
        // More steps than one answer needs, so that a repeated answer would be counted.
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
    // The refused caller has its own list, which must stay empty: the answer to the running
    // purchase must not go to the wrong callback.
    EXPECT_FALSE(s.store.Purchase("chest_gold", [&](const PurchaseOutcome& o) { second.push_back(o.productId); }));
    ASSERT_TRUE(s.store.Prompt().has_value());
    EXPECT_EQ(s.store.Prompt()->productId, "gems_100");
    s.store.PressBuy();
    // Comes after the buy has been pressed but before a step delivers it. The first press decides,
    // so the outcome is still a success.
    s.store.PressCancel();
    s.store.Step();
    s.store.Step();
    ASSERT_EQ(s.outcomes.size(), 1u);
    EXPECT_EQ(s.outcomes[0].result, PurchaseResult::Succeeded);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(s.Buy("chest_gold")) << "once answered, the next purchase may start";
}

// Three refusals: a store never initialised, one whose initialisation answers false, and an id
// that was not registered. The step after the last one gives a wrong answer the chance to appear.
TEST(LocalStore, RefusesPurchasesItCannotMake) {
    LogCapture log;
    LocalStoreSdk unopened;
    EXPECT_FALSE(unopened.Purchase("gems_100", [](const PurchaseOutcome&) { FAIL() << "answered a refusal"; }));
    LocalStoreSdk offline({.available = false});
    std::vector<bool> answers;
    offline.Initialize({{"gems_100"}}, [&](bool ok) { answers.push_back(ok); });
    offline.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(offline.Initialized());
    OpenStore s(StoreAnswer::Succeed);
    EXPECT_FALSE(s.Buy("not_registered"));
    s.store.Step();
    EXPECT_TRUE(s.outcomes.empty());
}

// The second purchase is started from inside the first one's answer. The store must therefore
// count the first as finished before it calls back, or it would refuse the second as it does while
// one is running.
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
