// Where an exception from an event handler goes: to the handler the
// application installed, or, without one and without a screen to show it on,
// to standard error.

#include "platform/Controls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ApplicationExceptionHandler, WithoutAHandlerTheMessageGoesToStandardError) {
  testing::internal::CaptureStderr();
  Platform::Guarded([] { throw Platform::Exception(QStringLiteral("refused")); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "refused\n");
}

TEST(ApplicationExceptionHandler, AnInstalledHandlerGetsTheException) {
  std::string Seen;
  Platform::SetApplicationExceptionHandler([&](const std::exception& E) { Seen = E.what(); });
  Platform::Guarded([] { throw Platform::EListError(QStringLiteral("List index out of bounds (-1)")); });
  Platform::SetApplicationExceptionHandler({});
  EXPECT_EQ(Seen, "List index out of bounds (-1)");
}

}  // namespace
