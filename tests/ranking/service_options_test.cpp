#include "ranking/service_options.h"

#include <gtest/gtest.h>

namespace {

std::optional<ServiceOptions> Parse(const std::vector<std::string>& args) {
  std::string error;
  return ParseServiceOptions(args, error);
}

TEST(ServiceOptions, TakesTheConnectionAndProxyLimits) {
  const auto o = Parse({"--connections-per-address", "8", "--request-seconds", "3",
                        "--replay-seconds", "2", "--trust-proxy", "127.0.0.1,::1"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->limits.connectionsPerAddress, 8);
  EXPECT_EQ(o->limits.requestSeconds, 3);
  EXPECT_EQ(o->limits.replaySeconds, 2);
  EXPECT_EQ(o->limits.trustedProxies, (std::set<std::string>{"127.0.0.1", "::1"}));
  EXPECT_TRUE(Parse({})->limits.trustedProxies.empty());  // no proxy is trusted unless named
}

TEST(ServiceOptions, RefusesBadLimits) {
  const std::vector<std::vector<std::string>> bad = {
      {"--trust-proxy", ""},
      {"--trust-proxy", "127.0.0.1,"},
      {"--trust-proxy", ",127.0.0.1"},
      {"--request-seconds", "0"},
      {"--replay-seconds", "x"},
      {"--connections-per-address", "-1"},
      {"--trust-proxy"},
  };
  for (const auto& args : bad) EXPECT_FALSE(Parse(args)) << args[0];
}

}  // namespace
