/*
 * Checks the text EmailHelper builds for mail links, crash reports and subjects, and the boot time
 * RNative reads from the replaceable clock.
 */
#include "framework/core/helpers/email_helper.h"

#include <gtest/gtest.h>

#include "engine/core/time/clock.h"
#include "engine/device/device.h"
#include "framework/core/helpers/r_native.h"

namespace harrow {
namespace {

TEST(EmailHelperTest, TheMailLinkEscapesSubjectAndBodyButNotTheAddresses) {
    EXPECT_EQ(EmailHelper::CreateMailLink("A B", "x+y", "dev@example.com"),
              "mailto:dev@example.com?subject=A%20B&body=x%2By");
    // Copies are joined with semicolons. An unescaped & in the body would start a new field of the
    // link.
    EXPECT_EQ(EmailHelper::CreateMailLink("s", "&b=1\n", "dev@example.com", {"a@example.com", "b@example.com"}),
              "mailto:dev@example.com?subject=s&body=%26b%3D1%0A&cc=a@example.com;b@example.com");
    // Escaping works on UTF-8 bytes, so one accented letter becomes three escapes.
    EXPECT_EQ(EmailHelper::EscapeURL("Lỗi"), "L%E1%BB%97i");
}

TEST(EmailHelperTest, TheReportCarriesTheDeviceLinesThenTheMessage) {
    Device::SetVersion("1.2.0", 12);
    // An empty user id still leaves its line in the report.
    std::string body = EmailHelper::CreateEmailReportContent("M", "");
    std::string expected = "\n\n\n-------- PLEASE DO NOT MODIFY THIS ----------\nModel: " + Device::ModelName() +
                           "\nOS: " + Device::OperatingSystemName() +
                           "\nVersion: 1.2.0_12\nUserId: \n---------------------------------------\nM\n\n";
    EXPECT_EQ(body, expected);
}

TEST(EmailHelperTest, TheSubjectStampsTheLocalTimeAndTheBridgeReadsTheBootClock) {
    // The first value counts microseconds; its last six digits, 123000, are the .123 of the
    // subject.
    auto clock = std::make_shared<ManualClock>(1702908309123000LL, 5000, 0);
    Clocks::Set(clock);
    EXPECT_EQ(EmailHelper::CreateEmailReportSubject(), "_CRASH_12_18_2023_14_05_09.123");
    int64_t boot = RNative::getMillisSinceBoot();
    // Advance takes seconds, so 2.5 reads as 2500 ms.
    clock->Advance(2.5);
    EXPECT_EQ(RNative::getMillisSinceBoot() - boot, 2500);
    // The clock is shared, so later tests would otherwise get this one.
    Clocks::Reset();
}

}  // namespace
}  // namespace harrow
