/*
 * Checks that mail sending fails cleanly and never lets the password out. Each test starts from
 * one valid message, changes at most the parts it is about, and reads the outcome from the
 * returned object. The first test talks to a small SMTP server running on its own thread, which
 * records what arrives, so the test can search the conversation afterwards. The others need no
 * server, because the send is refused by the network or by the field checks.
 */
#include "engine/net/mail_sender.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <mutex>

#include "tests/engine/net/loopback.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Kept as one distinctive constant because the tests search errors, logs and traces for exactly
// this text.
const std::string kPassword = "s3cret-Pa55word";

MailMessage Message(int port) {
    MailMessage m;
    m.host = "127.0.0.1";
    m.port = port;
    m.user = "reporter";
    m.password = kPassword;
    m.from = "game@example.com";
    m.to = "team@example.com";
    m.subject = "Báo lỗi";
    m.body = "line one\n.line two\n";
    return m;
}

// An SMTP server on loopback that offers a login but no TLS, and records what it is told.
class PlainSmtpServer {
public:
    // Port 0 in the zeroed address lets the system pick a free port, which getsockname then reads
    // back. Listening starts before the thread does, so a client may connect as soon as the
    // constructor returns.
    PlainSmtpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(listener_, 1);
        socklen_t length = sizeof(address);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the wait loops, the join lets the thread finish with the
    // socket, and only then is the listener closed.
    ~PlainSmtpServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    // Returns a copy under the lock, since the server thread may still be appending.
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    int port = 0;

private:
    // Waits in slices of 10 ms, 500 at most, so it gives up after about five seconds and notices a
    // stop within one slice.
    bool Wait(int fd) {
        pollfd p{fd, POLLIN, 0};
        for (int i = 0; i < 500 && !stop_; i++) {
            if (poll(&p, 1, 10) > 0) return true;
        }
        return false;
    }
    // Serves a single client and then ends. Each read is taken as one command and matched by its
    // prefix.
    void Serve() {
        if (!Wait(listener_)) return;
        int client = accept(listener_, nullptr, nullptr);
        // The odd cast discards the result of write without a compiler warning.
        auto say = [&](const std::string& s) { (void)!write(client, s.data(), s.size()); };
        say("220 loopback ESMTP\r\n");
        char buffer[1024];
        while (Wait(client)) {
            ssize_t n = read(client, buffer, sizeof(buffer));
            if (n <= 0) break;
            std::string line(buffer, static_cast<size_t>(n));
            {
                std::lock_guard lock(mutex_);
                received_ += line;
            }
            if (line.rfind("EHLO", 0) == 0) {
                // The dash after the first 250 marks a reply that continues. STARTTLS is not among
                // the offers, so a client has no way to encrypt before logging in.
                say("250-loopback\r\n250 AUTH PLAIN LOGIN\r\n");
            } else if (line.rfind("QUIT", 0) == 0) {
                say("221 bye\r\n");
                break;
            } else {
                say("250 ok\r\n");
            }
        }
        close(client);
    }

    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::string received_;
};

// Joins messages and traces so that a single search covers the whole log.
std::string Everything(const LogCapture& log) {
    std::string all;
    for (const LogEntry& e : log.entries) all += e.message + e.trace;
    return all;
}

TEST(MailSender, AServerWithoutTlsNeverSeesTheLogin) {
    PlainSmtpServer server;
    LogCapture log;
    auto mail = MailSender::Send(Message(server.port));
    ASSERT_TRUE(PollUntil([&] { return mail->IsDone(); }));
    EXPECT_FALSE(mail->Succeeded());
    EXPECT_NE(mail->Error(), "");
    std::string seen = server.Received();
    // Seeing EHLO proves the conversation took place; without it the two absence checks below
    // would pass on an empty record.
    EXPECT_NE(seen.find("EHLO"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("AUTH"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("Subject"), std::string::npos) << seen;
    EXPECT_EQ((mail->Error() + Everything(log)).find(kPassword), std::string::npos);
}

TEST(MailSender, ARefusedConnectionReportsFailureWithoutThePassword) {
    // Port 465 is the usual one for mail that is encrypted from the first byte, tried here with a
    // bracketed IPv6 loopback host.
    for (int port : {ClosedPort(), 465}) {
        LogCapture log;
        MailMessage message = Message(port);
        if (port == 465) message.host = "[::1]";
        auto mail = MailSender::Send(message);
        ASSERT_TRUE(PollUntil([&] { return mail->IsDone(); })) << port;
        EXPECT_FALSE(mail->Succeeded()) << port;
        EXPECT_NE(mail->Error().find("cannot send the mail"), std::string::npos) << mail->Error();
        EXPECT_EQ((mail->Error() + Everything(log)).find(kPassword), std::string::npos) << port;
    }
}

TEST(MailSender, ABadFieldIsRefusedBeforeAnythingIsSent) {
    struct Case {
        // A lambda without captures converts to this plain function pointer.
        void (*spoil)(MailMessage&);
        const char* reason;
    };
    const Case cases[] = {
        {[](MailMessage& m) { m.subject = "Hi\r\nBcc: someone@example.com"; }, "subject"},
        {[](MailMessage& m) { m.to = "team@example.com>, someone@example.com"; }, "recipient"},
        {[](MailMessage& m) { m.from = "nobody"; }, "sender"},
        {[](MailMessage& m) {
             // The first copy address is valid, so the check has to go through the whole list.
             m.cc = {"copy@example.com", "x@example.com\r\nRCPT TO:<y@example.com>"};
         },
         "copy"},
        {[](MailMessage& m) { m.host = "mail.example.com/path?x"; }, "host"},
        {[](MailMessage& m) { m.port = 70000; }, "port"},
        {[](MailMessage& m) { m.password = "a\nRSET"; }, "login"},
    };
    for (const Case& c : cases) {
        MailMessage message = Message(ClosedPort());
        c.spoil(message);
        auto mail = MailSender::Send(message);
        // No poll comes before this: a refused message must be done on return, with no transfer
        // left active.
        EXPECT_TRUE(mail->IsDone()) << c.reason;
        EXPECT_FALSE(mail->Succeeded()) << c.reason;
        EXPECT_NE(mail->Error().find(c.reason), std::string::npos) << mail->Error();
        EXPECT_EQ(WebRequests::ActiveCount(), 0) << c.reason;
    }
}

}  // namespace
}  // namespace harrow
