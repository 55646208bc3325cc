#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <map>

#include "engine/net/transfers.h"

namespace harrow {
namespace {

constexpr long kMaxRedirects = 5;
constexpr float kDefaultTimeoutSeconds = 10.0f;
float timeoutSeconds = kDefaultTimeoutSeconds;

// The multi set and, for each transfer in it, what to do when it ends.
struct Transfers {
    CURLM* multi = nullptr;
    std::map<CURL*, std::function<void(int)>> running;

    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Transfers() {
        Cancel();
        curl_multi_cleanup(multi);
    }
    void Cancel() {
        while (!running.empty()) Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }
    void Finish(CURL* easy, int code) {
        auto it = running.find(easy);
        if (it == running.end()) return;
        std::function<void(int)> done = std::move(it->second);
        running.erase(it);
        curl_multi_remove_handle(multi, easy);
        done(code);
    }
};

Transfers& AllTransfers() {
    static Transfers transfers;
    return transfers;
}

Event<bool>& ReachedEvent() {
    static Event<bool> reached;
    return reached;
}

std::string FormEncode(CURL* easy, const WebRequest::Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        char* n = curl_easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
        if (!out.empty()) out += '&';
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

}  // namespace

namespace net {

void StartTransfer(void* easy, std::function<void(int)> done) {
    Transfers& transfers = AllTransfers();
    CURLMcode code = curl_multi_add_handle(transfers.multi, easy);
    if (code != CURLM_OK) {
        done(CURLE_FAILED_INIT);
        return;
    }
    transfers.running[easy] = std::move(done);
}

long TimeoutMillis() {
    return static_cast<long>(timeoutSeconds * 1000.0f);
}

}  // namespace net

WebRequest::WebRequest(Token, std::string url) : url_(std::move(url)), errorBuffer_(CURL_ERROR_SIZE, '\0') {}

WebRequest::~WebRequest() {
    if (easy_) curl_easy_cleanup(easy_);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return Start(std::make_shared<WebRequest>(Token{}, url), nullptr);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const Fields& fields) {
    auto request = std::make_shared<WebRequest>(Token{}, url);
    AllTransfers();  // curl is initialised before the first handle is made.
    CURL* scratch = curl_easy_init();
    std::string form = FormEncode(scratch, fields);
    curl_easy_cleanup(scratch);
    return Start(std::move(request), &form);
}

std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<WebRequest> request, const std::string* form) {
    AllTransfers();
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->error_ = "cannot start a web request";
        request->done_ = true;
        return request;
    }
    request->easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, net::TimeoutMillis());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, net::TimeoutMillis());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "harrowline");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
    net::StartTransfer(easy, [request](int code) { request->Finish(code); });
    return request;
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
    static_cast<WebRequest*>(self)->text_.append(data, size * count);
    return size * count;
}

void WebRequest::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    bool cancelled = code == CURLE_ABORTED_BY_CALLBACK;
    if (cancelled) {
        error_ = "the request was cancelled";
    } else if (code != CURLE_OK) {
        error_ = errorBuffer_[0] ? errorBuffer_.data() : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    done_ = true;
    // A cancellation says nothing about the network (and may run while the process exits).
    if (!cancelled) ReachedEvent().Raise(status_ > 0);
}

void WebRequests::Poll() {
    Transfers& transfers = AllTransfers();
    if (transfers.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(transfers.multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers.multi, &queued)) {
        if (message->msg == CURLMSG_DONE) transfers.Finish(message->easy_handle, message->data.result);
    }
}

int WebRequests::ActiveCount() {
    return static_cast<int>(AllTransfers().running.size());
}

void WebRequests::CancelAll() {
    AllTransfers().Cancel();
}

void WebRequests::SetTimeoutSeconds(float seconds) {
    timeoutSeconds = seconds > 0.0f ? seconds : kDefaultTimeoutSeconds;
}

float WebRequests::TimeoutSeconds() {
    return timeoutSeconds;
}

Event<bool>& WebRequests::Reached() {
    return ReachedEvent();
}

}  // namespace harrow
