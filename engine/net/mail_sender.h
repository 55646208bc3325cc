// Sends one plain-text mail by SMTP over TLS, without blocking a frame: it advances in WebRequests::Poll like a
// web request. Port 465 speaks TLS from the start; any other port must offer STARTTLS, or the mail is not sent,
// so the login never crosses the network in the clear. The server's certificate is verified. The caller fills
// the message from its settings; the password is handed to the transfer and never logged or stored.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace harrow {

struct MailMessage {
    std::string host;
    int port = 465;
    std::string user;
    std::string password;
    std::string from;
    std::string to;
    // Copies: each gets the mail too, and every recipient sees them in the Cc line.
    std::vector<std::string> cc;
    std::string subject;
    std::string body;
};

class MailSender {
public:
    // A message with a bad field (a line break in a header, an address without '@', a bad host or port) is done
    // at once with the reason.
    static std::shared_ptr<MailSender> Send(MailMessage message);

    MailSender(const MailSender&) = delete;
    MailSender& operator=(const MailSender&) = delete;
    ~MailSender();

    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    struct Token {};

public:
    explicit MailSender(Token) {}

private:
    std::string Start(MailMessage& message);
    void Finish(int code);
    static size_t Supply(char* buffer, size_t size, size_t count, void* self);

    std::string payload_;
    size_t sent_ = 0;
    std::string error_;
    bool done_ = false;
    void* easy_ = nullptr;
    void* recipients_ = nullptr;
    std::string errorBuffer_;
};

}  // namespace harrow
