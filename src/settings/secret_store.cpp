/*
 * Keeps secrets by key in the desktop keyring through libsecret, or in a map in memory when the
 * build has no libsecret or the service does not answer. The keyring store holds a session store
 * inside it, starts out on that one, and moves to the keyring only after Probe succeeds; an error
 * in a later call moves it back. ProgramSecrets returns the installed store if there is one, else
 * a single desktop store made at the first such call.
 */
#include "settings/secret_store.h"

#include <cstdlib>

#include "core/cp1251.h"

#ifdef TILLER_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include "platform/shared_library.h"
#endif

std::optional<std::string> SessionSecretStore::Load(const std::string& key) {
  auto it = secrets_.find(key);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool SessionSecretStore::Save(const std::string& key, const std::string& secret) {
  if (secret.empty())
    secrets_.erase(key);
  else
    secrets_[key] = secret;
  return true;
}

namespace {

#ifdef TILLER_HAVE_LIBSECRET

const SecretSchema* PasswordSchema() {
  // The look-up, store and clear calls pass this same schema, so that they match the same items;
  // the entry with a null name ends the attribute list.
  static const SecretSchema schema = {
      "org.tillerscores.Password",
      SECRET_SCHEMA_NONE,
      {{"setting", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// The keyring library is opened when the secrets are first asked for with a
// session bus there, not when the program starts: with the desktop
// libraries it brings it was a fair part of every start, and most sessions
// never touch a password.
struct KeyringLibrary {
  decltype(&secret_password_lookup_sync) lookup_sync = nullptr;
  decltype(&secret_password_store_sync) store_sync = nullptr;
  decltype(&secret_password_clear_sync) clear_sync = nullptr;
  decltype(&secret_password_free) password_free = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  bool loaded = false;
};

const KeyringLibrary& Keyring() {
  static const KeyringLibrary library = [] {
    KeyringLibrary l;
    // Never closed: the library's D-Bus connection and types live as long
    // as the program.
    void* handle = OpenSharedLibrary("libsecret-1.so.0");
    // The static is set up once, so a library that could not be opened is not tried again in this
    // run.
    if (!handle) return l;
    auto find = [handle](auto& function, const char* name) { return FindSymbol(handle, function, name); };
    l.loaded = find(l.lookup_sync, "secret_password_lookup_sync") &&
               find(l.store_sync, "secret_password_store_sync") &&
               find(l.clear_sync, "secret_password_clear_sync") && find(l.password_free, "secret_password_free") &&
               find(l.error_free, "g_error_free");
    return l;
  }();
  return library;
}

// Secrets go to the keyring as UTF-8; the key names are ASCII.
class KeyringSecretStore : public SecretStore {
 public:
  bool Persistent() const override { return keyring_; }

  std::optional<std::string> Load(const std::string& key) override {
    if (!keyring_) return session_.Load(key);
    GError* error = nullptr;
    gchar* secret = Keyring().lookup_sync(PasswordSchema(), nullptr, &error, "setting", key.c_str(), nullptr);
    // An error means the service failed, and later calls go to the session too; a null secret
    // without an error only means that the key is not stored.
    if (error) {
      Keyring().error_free(error);
      keyring_ = false;
      return session_.Load(key);
    }
    if (!secret) return std::nullopt;
    std::string text = Utf8ToCp1251(secret);
    Keyring().password_free(secret);
    return text;
  }

  bool Save(const std::string& key, const std::string& secret) override {
    if (keyring_) {
      GError* error = nullptr;
      if (secret.empty()) {
        Keyring().clear_sync(PasswordSchema(), nullptr, &error, "setting", key.c_str(), nullptr);
      } else {
        const std::string label = "TillerScores " + key;
        Keyring().store_sync(PasswordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), Cp1251ToUtf8(secret).c_str(),
                             nullptr, &error, "setting", key.c_str(), nullptr);
      }
      // On failure the same secret goes on to the session store below, so the call still keeps it,
      // though Persistent is false from now on.
      if (!error) return true;
      Keyring().error_free(error);
      keyring_ = false;
    }
    return session_.Save(key, secret);
  }

  // Whether the secret service answers a look-up at all.
  bool Probe() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The bus is tested first, as Keyring() would open the library. The look-up key need not
    // exist: a null answer without an error counts as success.
    if (!bus || !*bus || !Keyring().loaded) return keyring_ = false;
    GError* error = nullptr;
    gchar* secret = Keyring().lookup_sync(PasswordSchema(), nullptr, &error, "setting", "probe", nullptr);
    if (secret) Keyring().password_free(secret);
    if (error) {
      Keyring().error_free(error);
      return keyring_ = false;
    }
    return keyring_ = true;
  }

 private:
  bool keyring_ = false;
  SessionSecretStore session_;
};

#endif

SecretStore* installed = nullptr;

}  // namespace

std::unique_ptr<SecretStore> MakeDesktopSecretStore() {
#ifdef TILLER_HAVE_LIBSECRET
  auto keyring = std::make_unique<KeyringSecretStore>();
  keyring->Probe();
  return keyring;
#else
  return std::make_unique<SessionSecretStore>();
#endif
}

SecretStore& ProgramSecrets() {
  // Tested before the static, so a store installed early enough keeps the desktop keyring from
  // being probed at all.
  if (installed) return *installed;
  static std::unique_ptr<SecretStore> desktop = MakeDesktopSecretStore();
  return *desktop;
}

void SetProgramSecrets(SecretStore* store) { installed = store; }
