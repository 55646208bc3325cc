/*
 * Posts a form, waits for it through the scheduler and turns the finished transfer into one
 * result. The shorter Post forwards to the one with a field list, which starts the transfer and
 * has HandlePost called once it is done. HandlePost lets Fill check transport, status, body text
 * and JSON in that order, and turns an exception from Fill into an error result before calling
 * back.
 */
#include "framework/core/web/form_web_request.h"

#include <exception>
#include <stdexcept>

#include "engine/core/text/json.h"
#include "engine/core/text/text.h"
#include "engine/net/web_request.h"
#include "framework/core/events/wait_util.h"
#include "framework/core/helpers/json_helper.h"

namespace harrow::framework {
namespace {

constexpr int kStatusOk = 200;
constexpr const char* kMetaTag = "<meta charset=\"utf-8\">";

std::string Cleaned(const std::string& body) {
    return Trim(Replace(body, kMetaTag, ""));
}

std::string StatusError(const harrow::WebRequest& request) {
    return Format("ERROR: {0}\n{1}", request.Status(), request.NetworkError());
}

// Steps 2 to 6 of the handling; `result.breakPoint` tells how far it got when something throws.
void Fill(const harrow::WebRequest& request, WebRequest::RequestResult& result) {
    if (!request.NetworkError().empty()) {
        result.breakPoint = WebRequest::BreakPoint::NetworkError;
        result.error = true;
        result.errorMessage = StatusError(request);
        result.text = Cleaned(request.Text());
        return;
    }
    result.text = Cleaned(request.Text());
    // A status other than 200 also counts as NetworkError, even when the transport reported
    // nothing, as with a 404; the body stays in text.
    if (request.Status() != kStatusOk) {
        result.error = true;
        result.breakPoint = WebRequest::BreakPoint::NetworkError;
        result.errorMessage = StatusError(request);
        return;
    }
    if (result.text.find("Fatal error") != std::string::npos) {
        result.error = true;
        result.breakPoint = WebRequest::BreakPoint::FaltalError;
        result.errorMessage = result.text;
        return;
    }
    // Set before parsing, so that a throw below leaves this value in the result; only the last
    // line resets it.
    result.breakPoint = WebRequest::BreakPoint::JsonParseError;
    JsonValue node;
    JsonError why;
    if (!JsonValue::Parse(result.text, node, &why)) throw std::runtime_error(why.ToString());
    // A body of {"result":"error","message":"no"} gives error true with breakPoint None, so
    // callers must test error and not breakPoint alone.
    result.error = JSONNodeExt::GetString(&node, "result") == "error";
    const JsonValue* first = nullptr;
    if (node.IsObject() && node.Size() > 0) first = &node.Members().front().value;
    if (node.IsArray() && node.Size() > 0) first = &node[0];
    // The top-level message and the first entry's message are joined without a separator.
    result.errorMessage = JSONNodeExt::GetString(&node, "message") + JSONNodeExt::GetString(first, "message");
    result.breakPoint = WebRequest::BreakPoint::None;
}

}  // namespace

void WebRequest::Post(const std::string& pUrl, Callback pOnResponsed) {
    Post(pUrl, nullptr, std::move(pOnResponsed));
}

void WebRequest::Post(const std::string& pUrl, const std::vector<KeyValue>* pKeyValueList, Callback pOnResponsed) {
    harrow::WebRequest::Fields form;
    if (pKeyValueList) {
        for (const KeyValue& pair : *pKeyValueList) form.emplace_back(pair.key, pair.value);
    }
    std::shared_ptr<harrow::WebRequest> request = harrow::WebRequest::Post(pUrl + "/0/0", form);
    // Both lambdas share ownership of the request, which keeps it alive until HandlePost has run.
    WaitUtil::Start([request] { return request->IsDone(); },
                    [request, callback = std::move(pOnResponsed)] { HandlePost(*request, callback); });
}

void WebRequest::HandlePost(const harrow::WebRequest& request, const Callback& callback) {
    RequestResult result;
    try {
        Fill(request, result);
    } catch (const std::exception& e) {
        result.error = true;
        result.errorMessage = e.what();
    }
    // Outside the try, so an exception thrown by the callback is not turned into a result.
    if (callback) callback(result);
}

}  // namespace harrow::framework
