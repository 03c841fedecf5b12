// Where the passwords are kept when no keyring service answers.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "needed_libraries.h"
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

// Most sessions never touch a password: the keyring library and the desktop
// libraries it brings are opened when the secrets are first asked for with a
// session bus, not at every start. A bus that is not there leaves the
// secrets to the session.
TEST(SecretStore, TheKeyringLibraryIsOpenedByTheFirstUseNotAtTheStart) {
  const std::vector<std::string> needed = NeededLibraries("/proc/self/exe");
  ASSERT_FALSE(needed.empty());
  for (const std::string& name : needed) EXPECT_EQ(name.find("libsecret"), std::string::npos) << name;

  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = bus ? bus : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tiller-test-bus", 1);
  auto store = MakeDesktopSecretStore();
  if (bus)
    ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  else
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");

#ifdef TILLER_TEST_HAVE_LIBSECRET
  EXPECT_NE(dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
#endif
  EXPECT_FALSE(store->Persistent());
  EXPECT_TRUE(store->Save("VFPS_Password", "пароль"));
  EXPECT_EQ(store->Load("VFPS_Password"), "пароль");
}

}  // namespace
