#pragma once
// Where the federation and proxy passwords live. They never go into the
// settings file: the desktop keyring keeps them between runs; where no
// keyring service answers, they are kept for the running session only.
#include <map>
#include <memory>
#include <optional>
#include <string>

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Whether a stored secret outlives the running program.
  virtual bool Persistent() const = 0;
  // The secret stored under the key (cp1251); nothing when there is none.
  virtual std::optional<std::string> Load(const std::string& key) = 0;
  // An empty secret removes the key. False when it could not be kept.
  virtual bool Save(const std::string& key, const std::string& secret) = 0;
};

// Keeps secrets in memory for the life of the object.
class SessionSecretStore : public SecretStore {
 public:
  bool Persistent() const override { return false; }
  std::optional<std::string> Load(const std::string& key) override;
  bool Save(const std::string& key, const std::string& secret) override;

 private:
  std::map<std::string, std::string> secrets_;
};

// The desktop keyring when one answers on the session bus, else a session
// store. A keyring that stops answering later falls back to the session
// and reports itself no longer persistent.
std::unique_ptr<SecretStore> MakeDesktopSecretStore();

// The store the settings use; the desktop one unless a test installs its own.
SecretStore& ProgramSecrets();
// Installs a store (not owned); nullptr goes back to the desktop store.
void SetProgramSecrets(SecretStore* store);
