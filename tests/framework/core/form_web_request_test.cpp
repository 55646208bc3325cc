/*
 * Posts form requests to loopback servers and checks how each answer is sorted into an error flag,
 * a stage, a message and a text. The fixture's Post starts a request and then runs frames until
 * the callback has stored a result, so the callback arrives while the test keeps pumping frames.
 * Answering builds a server with one fixed reply, and the field test installs its own handler to
 * see the posted body. The last test uses a closed port, so no server replies at all.
 */
#include "framework/core/web/form_web_request.h"

#include <chrono>
#include <optional>
#include <thread>

#include "tests/engine/net/loopback.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

using framework::KeyValue;
using Result = framework::WebRequest::RequestResult;
using BreakPoint = framework::WebRequest::BreakPoint;

class FormPostTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Shorter than the 5 s wait in Post, so a request that times out can still report its
        // failure before the loop gives up.
        WebRequests::SetTimeoutSeconds(3.0f);
    }
    // Frames until the answer came; nullopt when it never did.
    std::optional<Result> Post(const std::string& url, const std::vector<KeyValue>* fields = nullptr) {
        std::optional<Result> result;
        framework::WebRequest::Post(url, fields, [&](const Result& r) { result = r; });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!result && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result;
    }
};

// Captures status and body by value, because the handler runs after this function has returned.
LoopbackServer Answering(int status, std::string body) {
    return LoopbackServer([=](httplib::Server& s) {
        s.Post("/api/0/0", [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/html");
        });
    });
}

// Runs one server per case. The stage is None for both a good answer and a well-formed one whose
// result is "error", so only the error flag tells these two apart.
TEST_F(FormPostTest, EachAnswerStopsAtItsStage) {
    struct Case {
        int status;
        std::string body;
        bool error;
        BreakPoint stage;
        std::string message;  // the start of errorMessage
        std::string text;
    };
    // In the 500 case the meta tag and the outer spaces are gone from the text, leaving "down for
    // repairs".
    const Case cases[] = {
        {500, " <meta charset=\"utf-8\">down for repairs ", true, BreakPoint::NetworkError, "ERROR: 500\n",
         "down for repairs"},
        {200, R"({"result":"error","message":"bad"})", true, BreakPoint::None, "bad",
         R"({"result":"error","message":"bad"})"},
        // The first child's message follows the node's own.
        {200, R"({"data":{"message":" and more"},"result":"ok","message":"fine"})", false, BreakPoint::None,
         "fine and more", R"({"data":{"message":" and more"},"result":"ok","message":"fine"})"},
        {200, "<b>Fatal error</b>: out of memory", true, BreakPoint::FaltalError, "<b>Fatal error</b>: out of memory",
         "<b>Fatal error</b>: out of memory"},
        {200, "<html>maintenance</html>", true, BreakPoint::JsonParseError, "", "<html>maintenance</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LoopbackServer server = Answering(c.status, c.body);
        std::optional<Result> r = Post(server.Url("/api"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->error, c.error);
        EXPECT_EQ(r->breakPoint, c.stage);
        // Compares only the start of the message, so an empty expectation, as in the
        // JsonParseError case, accepts whatever message came.
        EXPECT_EQ(r->errorMessage.substr(0, c.message.size()), c.message);
        EXPECT_EQ(r->text, c.text);
    }
}

TEST_F(FormPostTest, FieldsArePostedInOrderToTheZeroZeroPath) {
    std::string seen;
    LoopbackServer server([&](httplib::Server& s) {
        s.Post("/api/0/0", [&](const httplib::Request& request, httplib::Response& response) {
            seen = request.body;
            response.set_content(R"({"result":"ok"})", "application/json");
        });
    });
    std::vector<KeyValue> fields{{"user", "ada"}, {"score", "12 & more"}};
    std::optional<Result> r = Post(server.Url("/api"), &fields);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->error);
    // Escaping the value keeps its ampersand from reading as a field separator: "12 & more"
    // becomes 12%20%26%20more, with spaces as %20 and not as plus signs.
    EXPECT_EQ(seen, "user=ada&score=12%20%26%20more");
}

TEST_F(FormPostTest, AnUnreachableServerIsANetworkErrorAndTheCallbackMayBeMissing) {
    std::optional<Result> r = Post("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/api");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->error);
    EXPECT_EQ(r->breakPoint, BreakPoint::NetworkError);
    // rfind with position 0 is a starts-with test. The status reads 0 because no HTTP answer came.
    EXPECT_EQ(r->errorMessage.rfind("ERROR: 0\n", 0), 0u);
    // No callback is passed here, so there is no result to wait for; the 30 frames give the
    // failure time to arrive, and the test passes if nothing crashes.
    framework::WebRequest::Post("http://127.0.0.1:" + std::to_string(ClosedPort()), nullptr);
    Frames(30);
}

}  // namespace
}  // namespace harrow
