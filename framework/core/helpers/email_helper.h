// Crash-report and feedback mails: the report is handed to the desktop's mail program through a "mailto:" link
// (opened as one argument, never through a shell); a developer mail sender goes through SMTP with TLS.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace harrow {

class MailSender;

class EmailHelper {
public:
    // Opens "mailto:{to}?subject={s}&body={b}" (plus "&cc=" with the copies joined by ';' when there are any).
    // Returns the link, for the caller's log; the mail program takes over from there.
    static std::string SendEmailByDefaultApp(std::string_view pSubject, std::string_view pBody,
                                             std::string_view pEmailTo, const std::vector<std::string>& pCCTo = {});
    // The link that SendEmailByDefaultApp opens.
    static std::string CreateMailLink(std::string_view pSubject, std::string_view pBody, std::string_view pEmailTo,
                                      const std::vector<std::string>& pCCTo = {});
    // Percent-encodes every byte but letters, digits and "-_.~"; blanks become "%20".
    static std::string EscapeURL(std::string_view url);
    // "_CRASH_" and the local time, "_CRASH_12_18_2023_14_05_09.123".
    static std::string CreateEmailReportSubject();
    static std::string CreateEmailFeedbackSubject();
    static std::string CreateEmailReportContent(std::string_view pMessage, std::string_view pUserId);
    // Sends through FrameworkSettings' mail host with TLS and the certificate checked, logging in as
    // pTemplateEmail; the password goes to the transfer only. One mail, the copies in its Cc line. The sender is
    // polled by the net layer; its Error tells why the mail was not sent.
    static std::shared_ptr<MailSender> SendEmailBySMTP(std::string_view pSubject, std::string_view pBody,
                                                       std::string_view pEmailTo, const std::vector<std::string>& pCCTo,
                                                       std::string_view pTemplateEmail,
                                                       std::string_view pTemplatePassword);
};

}  // namespace harrow
