// Form posts to a web service that answers in JSON: one call posts the fields, the scheduler waits for the
// answer, and the caller gets one result that says whether the exchange failed and where. Nothing is thrown to
// the caller and nothing is logged. Main thread only; the callback runs in the scheduler's per-frame step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace harrow {

class WebRequest;

// The engine has a transport of the same name; the framework's service helper keeps to its own namespace.
namespace framework {

// A form field, named by key.
struct KeyValue {
    std::string key;
    std::string value;
};

class WebRequest {
public:
    // Where handling stopped.
    enum class BreakPoint { None, NetworkError, FaltalError, JsonParseError };

    struct RequestResult {
        // The body without "<meta charset=\"utf-8\">" tags, trimmed.
        std::string text;
        std::string errorMessage;
        bool error = false;
        BreakPoint breakPoint = BreakPoint::None;
    };
    using Callback = std::function<void(const RequestResult&)>;

    static void Post(const std::string& pUrl, Callback pOnResponsed);
    // Posts the pairs as form fields in list order; a null list sends none. The callback may be empty.
    static void Post(const std::string& pUrl, const std::vector<KeyValue>* pKeyValueList, Callback pOnResponsed);
    // Turns a finished transfer into a result and hands it to the callback.
    static void HandlePost(const harrow::WebRequest& request, const Callback& callback);
};

}  // namespace framework
}  // namespace harrow
