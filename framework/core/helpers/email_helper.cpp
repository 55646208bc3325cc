/*
 * Composes crash and feedback mails and sends them by one of two routes. The first packs subject
 * and body into a "mailto:" link, percent-encoded, and asks the device to open it. The second
 * fills a MailMessage from FrameworkSettings and the caller's credentials and hands it to
 * MailSender. The subject and content builders return plain text, so they suit both routes.
 */
#include "framework/core/helpers/email_helper.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/date_time.h"
#include "engine/device/device.h"
#include "engine/net/mail_sender.h"
#include "framework/core/framework_settings.h"
#include "framework/core/helpers/r_native.h"

namespace harrow {
namespace {

// Explicit ASCII ranges keep the result independent of the locale, which isalnum would not.
bool KeptInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::string VersionLine() {
    return Device::VersionName() + "_" + std::to_string(RNative::getVersionCode());
}

}  // namespace

std::string EmailHelper::EscapeURL(std::string_view url) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned, so bytes from 128 up give digit indexes of 0 to 15 rather than negative
    // ones. Encoding goes byte by byte: a UTF-8 "é" (C3 A9) becomes "%C3%A9".
    for (unsigned char c : url) {
        if (KeptInUrl(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}

std::string EmailHelper::SendEmailByDefaultApp(std::string_view pSubject, std::string_view pBody,
                                               std::string_view pEmailTo, const std::vector<std::string>& pCCTo) {
    std::string link = CreateMailLink(pSubject, pBody, pEmailTo, pCCTo);
    // A failure to open is only logged; the caller gets the link either way and cannot tell the
    // two cases apart from it.
    if (!Device::OpenLink(link)) Log::Warning("no mail program took the crash report");
    return link;
}

std::string EmailHelper::CreateMailLink(std::string_view pSubject, std::string_view pBody, std::string_view pEmailTo,
                                        const std::vector<std::string>& pCCTo) {
    std::string link;
    if (!pCCTo.empty()) {
        // Subject and body must be escaped, or an "&" in them would start a new field of the link:
        // "A&B" goes in as "A%26B".
        link = Format("mailto:{0}?subject={1}&body={2}&cc={3}", pEmailTo, EscapeURL(pSubject), EscapeURL(pBody),
                      Join(";", pCCTo));
    } else {
        link = Format("mailto:{0}?subject={1}&body={2}", pEmailTo, EscapeURL(pSubject), EscapeURL(pBody));
    }
    return link;
}

std::string EmailHelper::CreateEmailReportSubject() {
    return "_CRASH_" + DateTime::Now().ToString("MM'_'dd'_'yyyy_HH'_'mm'_'ss.fff");
}

std::string EmailHelper::CreateEmailFeedbackSubject() {
    // Shares VersionLine with the report body, so both show the version as name, underscore and
    // version code.
    return " FEEDBACK Version: " + VersionLine();
}

std::string EmailHelper::CreateEmailReportContent(std::string_view pMessage, std::string_view pUserId) {
    std::string body = "\n\n\n-------- PLEASE DO NOT MODIFY THIS ----------\n";
    body += "Model: " + Device::ModelName() + "\n";
    body += "OS: " + Device::OperatingSystemName() + "\n";
    body += "Version: " + VersionLine() + "\n";
    body += "UserId: " + std::string(pUserId) + "\n";
    body += "---------------------------------------\n";
    // The message goes in unchanged after the device block. Escaping is left to CreateMailLink;
    // doing it here as well would encode the text twice.
    body += pMessage;
    body += "\n\n";
    return body;
}

std::shared_ptr<MailSender> EmailHelper::SendEmailBySMTP(std::string_view pSubject, std::string_view pBody,
                                                         std::string_view pEmailTo,
                                                         const std::vector<std::string>& pCCTo,
                                                         std::string_view pTemplateEmail,
                                                         std::string_view pTemplatePassword) {
    // The host and port are read at each call, so the app must have set them before the first mail
    // is sent.
    const FrameworkSettings& settings = FrameworkSettings::Get();
    MailMessage message;
    message.host = settings.mailHost;
    message.port = settings.mailPort;
    message.user = std::string(pTemplateEmail);
    message.password = std::string(pTemplatePassword);
    // The login account is also the sender address, so pTemplateEmail has to be a full mail
    // address.
    message.from = std::string(pTemplateEmail);
    message.to = std::string(pEmailTo);
    // The copies stay a list here, unlike in the link, where they are joined into one text.
    message.cc = pCCTo;
    message.subject = std::string(pSubject);
    message.body = std::string(pBody);
    // Returns the sender at once as a shared handle, through which the caller can follow the
    // transfer.
    return MailSender::Send(std::move(message));
}

}  // namespace harrow
