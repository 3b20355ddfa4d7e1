#include "platform/host_system.hpp"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace korvane {
namespace {

// The Internal State window's platform line: the kernel and the processor.
TEST(HostSystem, NamesTheKernelReleaseAndProcessor) {
  struct utsname host {};
  ASSERT_EQ(uname(&host), 0);
  const std::string text = HostSystemText();
  EXPECT_EQ(text, std::string(host.sysname) + " " + host.release + " " + host.machine);
#ifdef __linux__
  EXPECT_EQ(text.rfind("Linux ", 0), 0u) << text;
#endif
  EXPECT_EQ(text.find("Win"), std::string::npos);
}

}  // namespace
}  // namespace korvane
