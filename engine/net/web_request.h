// A web request that never blocks a frame: started by Get or Post, advanced by WebRequests::Poll (called once a
// frame by the loop), read once IsDone. HTTPS certificates are verified. A failure to reach the server (offline,
// refused, timed out) is reported through NetworkError and is not logged; a server's error status is not a
// network error. The caller holds the request; the transfer keeps it alive until it is done. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace harrow {

class WebRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // Sends the fields form-encoded (application/x-www-form-urlencoded).
    static std::shared_ptr<WebRequest> Post(const std::string& url, const Fields& fields);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const { return done_; }
    // Empty when the server answered, whatever its status.
    const std::string& NetworkError() const { return error_; }
    // The HTTP status of the last response; 0 when none came.
    int Status() const { return status_; }
    // The body as received, byte for byte.
    const std::string& Text() const { return text_; }
    const std::string& Url() const { return url_; }

private:
    struct Token {};

public:
    WebRequest(Token, std::string url);

private:
    static std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request, const std::string* form);
    void Finish(int code);
    static size_t Receive(char* data, size_t size, size_t count, void* self);

    std::string url_;
    std::string text_;
    std::string error_;
    int status_ = 0;
    bool done_ = false;
    void* easy_ = nullptr;
    std::vector<char> errorBuffer_;
};

class WebRequests {
public:
    // Advances every transfer without waiting; finished ones become IsDone here.
    static void Poll();
    static int ActiveCount();
    // Ends every transfer in flight, each reported as a network error (at shutdown and between tests).
    static void CancelAll();

    // For requests started from now on; covers connecting and the whole transfer.
    static void SetTimeoutSeconds(float seconds);
    static float TimeoutSeconds();

    // Raised from Poll after each web request with whether a server answered it; the device's online flag
    // follows it.
    static Event<bool>& Reached();
};

}  // namespace harrow
