/*
 * Sends the request and judges its answer lazily. Succeeded, Time and Error each call Settle,
 * which does nothing until the web request is done and then keeps one verdict in the mutable
 * fields. Without a host, Send returns a request that is already settled and has no web_.
 */
#include "framework/core/time/server_time_request.h"

#include "engine/net/web_request.h"
#include "framework/core/framework_settings.h"
#include "framework/core/time/time_helper.h"

namespace harrow {

std::shared_ptr<ServerTimeRequest> ServerTimeRequest::Send() {
    auto request = std::make_shared<ServerTimeRequest>();
    const std::string& host = FrameworkSettings::Get().webHost;
    if (host.empty()) {
        request->settled_ = true;
        request->succeeded_ = true;
        request->time_ = DateTime::UtcNow();
        return request;
    }
    // kPath begins with a slash, so one trailing slash is dropped from the host to avoid a double
    // one.
    std::string base = host.back() == '/' ? host.substr(0, host.size() - 1) : host;
    request->web_ = WebRequest::Post(base + kPath, {});
    return request;
}

bool ServerTimeRequest::IsDone() const {
    return settled_ || (web_ && web_->IsDone());
}

bool ServerTimeRequest::Succeeded() const {
    Settle();
    return succeeded_;
}

const DateTime& ServerTimeRequest::Time() const {
    Settle();
    return time_;
}

const std::string& ServerTimeRequest::Error() const {
    Settle();
    return error_;
}

void ServerTimeRequest::Settle() const {
    if (settled_ || !web_ || !web_->IsDone()) return;
    settled_ = true;
    // The first check that fails supplies the error text.
    if (!web_->NetworkError().empty()) {
        error_ = web_->NetworkError();
    } else if (web_->Status() != 200) {
        error_ = "status " + std::to_string(web_->Status());
    } else if (!TimeHelper::TryParse(web_->Text(), time_)) {
        error_ = "unreadable date: " + web_->Text().substr(0, 64);
    } else if (time_ < DayZero()) {
        error_ = "refused " + time_.ToString() + ": before " + DayZero().ToString();
    } else if ((time_ - DateTime::Now()).TotalDays() > kMostDaysAhead) {
        error_ = "refused " + time_.ToString() + ": more than a year ahead of the device's clock";
    } else {
        succeeded_ = true;
    }
    // A refused date has already been parsed into time_, so it is wiped here, after the error
    // texts that quote it are built.
    if (!succeeded_) time_ = DateTime::MinValue();
}

}  // namespace harrow
