/*
 * Runs web requests against a loopback HTTP server and checks what a finished request reports.
 * Requests make progress only as the test polls, so each test starts one, polls until it is done
 * and then reads status, text and network error. An answer with an error status still counts as
 * reached, while a failed transfer has status 0, empty text and a network error. The timeout, the
 * count of active requests and the reached event are shared by all requests, so tests put back
 * what they change.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/engine/net/loopback.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// The length is given because the text begins with a zero byte, at which a plain C string would
// end.
const std::string kGarbage("\x00\xff\xfe{not json\x01", 14);

// No route is added for /absent, so asking for it gives the 404 case. The form route echoes the
// content type and both decoded fields, joined by bars, so one comparison checks them all.
void Routes(httplib::Server& s) {
    s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello body", "text/plain"); });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content("broken", "text/plain");
    });
    s.Get("/garbage",
          [](const httplib::Request&, httplib::Response& r) { r.set_content(kGarbage, "application/json"); });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
    s.Post("/form", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(
            q.get_header_value("Content-Type") + "|" + q.get_param_value("name") + "|" + q.get_param_value("note"),
            "text/plain");
    });
}

TEST(WebRequest, AnsweredRequestsCarryTheStatusAndTheBodyAsText) {
    LoopbackServer server(Routes);
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/hello", 200, "hello body"}, {"/fail", 500, "broken"}, {"/garbage", 200, kGarbage},
        {"/moved", 200, "hello body"}, {"/absent", 404, ""},
    };
    std::vector<bool> reached;
    // The handler refers to a local vector, so it is removed again before the test ends.
    int id = WebRequests::Reached().Add([&](bool r) { reached.push_back(r); });
    for (const Case& c : cases) {
        auto request = WebRequest::Get(server.Url(c.path));
        // Even a fast loopback answer must not show up until the caller polls.
        EXPECT_FALSE(request->IsDone()) << "done before any poll: " << c.path;
        ASSERT_TRUE(PollUntil([&] { return request->IsDone(); })) << c.path;
        EXPECT_EQ(request->NetworkError(), "") << c.path;
        EXPECT_EQ(request->Status(), c.status) << c.path;
        EXPECT_EQ(request->Text(), c.body) << c.path;
    }
    WebRequests::Reached().Remove(id);
    // One true for each of the five cases, the 500 and the 404 included.
    EXPECT_EQ(reached, std::vector<bool>(std::size(cases), true));
    EXPECT_EQ(WebRequests::ActiveCount(), 0);
}

TEST(WebRequest, PostSendsTheFieldsFormEncoded) {
    LoopbackServer server(Routes);
    // The values hold characters that have a meaning in form encoding: & and = separate fields, +
    // stands for a space. Each must be escaped to come back unchanged.
    auto request = WebRequest::Post(server.Url("/form"), {{"name", "Tiến & co=1"}, {"note", "a+b c"}});
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->NetworkError(), "");
    EXPECT_EQ(request->Text(), "application/x-www-form-urlencoded|Tiến & co=1|a+b c");
}

TEST(WebRequest, AnUnreachableOrRefusedAddressFailsQuicklyAndSilently) {
    // Three ways to fail: nothing listens on the port, the scheme is not a web one, and the
    // bracket of the IPv6 host is never closed.
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/time",
        "file:///etc/hostname",
        "http://[::1/broken",
    };
    for (const std::string& url : cases) {
        LogCapture log;
        std::vector<bool> reached;
        int id = WebRequests::Reached().Add([&](bool r) { reached.push_back(r); });
        auto request = WebRequest::Get(url);
        auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }, 2.0)) << url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << url;
        WebRequests::Reached().Remove(id);
        EXPECT_NE(request->NetworkError(), "") << url;
        EXPECT_EQ(request->Status(), 0) << url;
        EXPECT_EQ(request->Text(), "") << url;
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(log.entries.empty()) << url << ": " << log.entries.front().message;
        // Exactly one report, and it is false.
        EXPECT_EQ(reached, std::vector<bool>{false}) << url;
    }
}

TEST(WebRequest, ASlowServerNeverStallsTheFrameLoopAndTimesOut) {
    // Declared before the server, so it outlives the handler that refers to it.
    std::atomic<bool> release{false};
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
            // Holds the answer back for up to 300 × 10 ms, three seconds, unless released sooner.
            for (int i = 0; i < 300 && !release; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content("late", "text/plain");
        });
    });
    // The short timeout is in force only while the request is made, so the request has to keep the
    // value it started with. If it used the later 10 seconds, the late answer would arrive and the
    // empty text check below would fail.
    WebRequests::SetTimeoutSeconds(0.3f);
    auto request = WebRequest::Get(server.Url("/slow"));
    WebRequests::SetTimeoutSeconds(10.0f);
    auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longestPoll{};
    bool doneEarly = false;
    ASSERT_TRUE(PollUntil([&] {
        auto before = std::chrono::steady_clock::now();
        WebRequests::Poll();
        longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - before);
        // Looks only at the first 200 ms, which leaves 100 ms of slack before the timeout of 300
        // ms.
        if (before - start < std::chrono::milliseconds(200)) doneEarly = doneEarly || request->IsDone();
        return request->IsDone();
    }));
    // Lets the handler return now, so that shutting the server down need not wait for it.
    release = true;
    EXPECT_FALSE(doneEarly);
    EXPECT_LT(longestPoll, std::chrono::milliseconds(20));
    EXPECT_NE(request->NetworkError(), "");
    EXPECT_EQ(request->Text(), "");
}

TEST(WebRequest, CancellingEndsEveryTransferAsAFailure) {
    std::atomic<bool> release{false};
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
            for (int i = 0; i < 300 && !release; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content("late", "text/plain");
        });
    });
    auto first = WebRequest::Get(server.Url("/slow"));
    auto second = WebRequest::Get(server.Url("/slow"));
    WebRequests::Poll();
    EXPECT_EQ(WebRequests::ActiveCount(), 2);
    // Cancelled while the server is still holding both answers, so neither can have finished by
    // itself.
    WebRequests::CancelAll();
    release = true;
    EXPECT_EQ(WebRequests::ActiveCount(), 0);
    // Both are done without a further poll.
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_NE(first->NetworkError(), "");
}

}  // namespace
}  // namespace harrow
