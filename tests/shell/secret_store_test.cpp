// Where the passwords are kept when no keyring service answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "settings/secret_store.h"

namespace {

TEST(SecretStore, WithoutASessionBusSecretsLiveForTheSessionOnly) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = bus ? bus : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  auto store = MakeDesktopSecretStore();
  if (bus) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);

  EXPECT_FALSE(store->Persistent());
  EXPECT_FALSE(store->Load("VFPS_Password").has_value());
  EXPECT_TRUE(store->Save("VFPS_Password", "пароль"));
  EXPECT_EQ(store->Load("VFPS_Password"), "пароль");
  EXPECT_TRUE(store->Save("VFPS_Password", ""));
  EXPECT_FALSE(store->Load("VFPS_Password").has_value()) << "an empty secret removes it";
}

}  // namespace
