#include "engine/net/mail_sender.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/time/clock.h"
#include "engine/net/transfers.h"
#include "engine/net/web_request.h"

namespace harrow {
namespace {

constexpr long kMailTimeoutMillis = 30000;
constexpr int kImplicitTlsPort = 465;

bool HasLineBreak(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

bool IsHostName(const std::string& host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        return host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    }
    return !host.empty() &&
           host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
               std::string::npos;
}

bool IsAddress(const std::string& address) {
    return address.find('@') != std::string::npos &&
           address.find_first_of(std::string_view("<>,; \t\r\n\0", 10)) == std::string::npos;
}

// Why the message cannot be sent, or empty.
std::string Problem(const MailMessage& m) {
    if (!IsHostName(m.host)) return fmt::format("the mail host \"{}\" is not a host name", m.host);
    if (m.port < 1 || m.port > 65535) return fmt::format("the mail port {} is out of range", m.port);
    if (!IsAddress(m.from)) return fmt::format("the sender \"{}\" is not a mail address", m.from);
    if (!IsAddress(m.to)) return fmt::format("the recipient \"{}\" is not a mail address", m.to);
    for (const std::string& copy : m.cc) {
        if (!IsAddress(copy)) return fmt::format("the copy recipient \"{}\" is not a mail address", copy);
    }
    if (HasLineBreak(m.subject)) return "the subject holds a line break";
    if (HasLineBreak(m.user) || HasLineBreak(m.password)) return "the mail login holds a line break";
    return {};
}

std::string Base64(std::string_view bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        out += alphabet[(chunk >> 18) & 63];
        out += alphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[chunk & 63] : '=';
    }
    return out;
}

// A header value outside ASCII travels as one UTF-8 encoded word.
std::string HeaderText(const std::string& text) {
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    return ascii ? text : "=?UTF-8?B?" + Base64(text) + "?=";
}

// The mail date format in UTC, with English names whatever the locale.
std::string MailDate() {
    static const std::array<const char*, 7> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t seconds = static_cast<time_t>(Clocks::Get().WallMicrosUtc() / 1000000);
    tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} +0000", days[static_cast<size_t>(utc.tm_wday % 7)],
                       utc.tm_mday, months[static_cast<size_t>(utc.tm_mon % 12)], utc.tm_year + 1900, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

// Every line ends in CRLF on the wire; curl escapes lines that start with a dot.
std::string WithCrlf(const std::string& body) {
    std::string out;
    for (size_t i = 0; i < body.size(); i++) {
        if (body[i] == '\r') continue;
        if (body[i] == '\n') out += '\r';
        out += body[i];
    }
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    return out;
}

std::string CcLine(const std::vector<std::string>& copies) {
    if (copies.empty()) return {};
    std::string line = "Cc: ";
    for (size_t i = 0; i < copies.size(); i++) line += (i ? ", <" : "<") + copies[i] + ">";
    return line + "\r\n";
}

std::string Payload(const MailMessage& m) {
    return fmt::format(
        "Date: {}\r\nFrom: <{}>\r\nTo: <{}>\r\n{}Subject: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n{}",
        MailDate(), m.from, m.to, CcLine(m.cc), HeaderText(m.subject), WithCrlf(m.body));
}

void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

std::shared_ptr<MailSender> MailSender::Send(MailMessage message) {
    auto sender = std::make_shared<MailSender>(Token{});
    std::string problem = Problem(message);
    if (problem.empty()) problem = sender->Start(message);
    Wipe(message.password);
    if (!problem.empty()) {
        sender->error_ = problem;
        sender->done_ = true;
        return sender;
    }
    net::StartTransfer(sender->easy_, [sender](int code) { sender->Finish(code); });
    return sender;
}

MailSender::~MailSender() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(static_cast<curl_slist*>(recipients_));
}

std::string MailSender::Start(MailMessage& m) {
    WebRequests::ActiveCount();  // curl is initialised before the first handle is made.
    CURL* easy = curl_easy_init();
    if (!easy) return "cannot start sending mail";
    easy_ = easy;
    payload_ = Payload(m);
    errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    curl_slist* recipients = curl_slist_append(nullptr, fmt::format("<{}>", m.to).c_str());
    for (const std::string& copy : m.cc) recipients = curl_slist_append(recipients, fmt::format("<{}>", copy).c_str());
    recipients_ = recipients;
    std::string scheme = m.port == kImplicitTlsPort ? "smtps" : "smtp";
    std::string url = fmt::format("{}://{}:{}", scheme, m.host, m.port);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m.user.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, m.user.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, m.password.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, fmt::format("<{}>", m.from).c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(recipients_));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &MailSender::Supply);
    curl_easy_setopt(easy, CURLOPT_READDATA, this);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kMailTimeoutMillis);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, net::TimeoutMillis());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    return {};
}

size_t MailSender::Supply(char* buffer, size_t size, size_t count, void* self) {
    auto* sender = static_cast<MailSender*>(self);
    size_t n = std::min(size * count, sender->payload_.size() - sender->sent_);
    std::memcpy(buffer, sender->payload_.data() + sender->sent_, n);
    sender->sent_ += n;
    return n;
}

void MailSender::Finish(int code) {
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        error_ = "sending the mail was cancelled";
    } else if (code != CURLE_OK) {
        std::string detail = errorBuffer_[0] ? errorBuffer_.c_str() : curl_easy_strerror(static_cast<CURLcode>(code));
        error_ = "cannot send the mail: " + detail;
    }
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    done_ = true;
}

}  // namespace harrow
