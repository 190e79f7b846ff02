/*
 * Keeps secrets in a map in memory and mirrors them to the keyring through libsecret, whose
 * blocking calls run on detached threads. Each job waits for the one before it, so look-ups and
 * stores reach the keyring in the order they were queued. After one late answer Get asks the
 * keyring no more, while Set goes on queueing stores. The jobs work on copies of the profile, key
 * and secret, so the map is left to the calling thread.
 */
#include "engine/io/CredentialStore.h"

#include <libsecret/secret.h>

#include <future>
#include <thread>

#include "engine/core/Singleton.h"
#include "engine/io/Application.h"

namespace gw {
namespace {

// A locked keyring asks the user and may never answer.
constexpr std::chrono::milliseconds patience{400};

const SecretSchema schema{"com.quorin.gravelwyn",
                          SECRET_SCHEMA_NONE,
                          {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string LookUp(const std::string& profile, const std::string& key) {
  gchar* found =
      secret_password_lookup_sync(&schema, nullptr, nullptr, "profile", profile.c_str(), "key", key.c_str(), nullptr);
  std::string secret = found ? found : "";
  secret_password_free(found);
  return secret;
}

void Store(const std::string& profile, const std::string& key, const std::string& secret) {
  if (secret.empty()) {
    secret_password_clear_sync(&schema, nullptr, nullptr, "profile", profile.c_str(), "key", key.c_str(), nullptr);
  } else {
    secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Gravelwyn", secret.c_str(), nullptr, nullptr,
                               "profile", profile.c_str(), "key", key.c_str(), nullptr);
  }
}

struct Keyring : Singleton<Keyring> {
  ~Keyring() override {
    // The last job ends after all those before it, so this one wait gives the whole queue its
    // chance before the process takes the detached threads down.
    if (last.valid()) last.wait_for(patience);
  }

  // Runs the job off the main thread, after the jobs before it. Nothing ever joins that thread.
  void Enqueue(std::function<std::string()> job) {
    std::packaged_task<std::string()> task([job = std::move(job), before = last]() mutable {
      // The exchange drops the earlier future after the wait, so that finished jobs do not keep a
      // chain of old results alive.
      if (before.valid()) std::exchange(before, {}).wait();
      return job();
    });
    last = task.get_future().share();
    std::thread(std::move(task)).detach();
  }

  bool present = Application::UsesDesktop() && std::getenv("DBUS_SESSION_BUS_ADDRESS");
  bool answersInTime = true;
  // Clients with different data folders keep different secrets.
  std::string profile = present ? std::filesystem::absolute(Application::DataFolder()).string() : "";
  std::map<std::string, std::string> known;
  std::shared_future<std::string> last;
};

}  // namespace

std::string CredentialStore::Get(const std::string& key) {
  Keyring& keyring = Keyring::Instance();
  if (!keyring.known.contains(key) && keyring.present && keyring.answersInTime) {
    keyring.Enqueue([profile = keyring.profile, key] { return LookUp(profile, key); });
    // The look-up stands behind earlier stores in the queue, so their time counts against the
    // patience too.
    keyring.answersInTime = keyring.last.wait_for(patience) == std::future_status::ready;
    if (keyring.answersInTime) keyring.known[key] = keyring.last.get();
  }
  // After a late answer this adds an empty entry, which Get returns from then on until Set
  // replaces it.
  return keyring.known[key];
}

void CredentialStore::Set(const std::string& key, const std::string& secret) {
  Keyring& keyring = Keyring::Instance();
  keyring.known[key] = secret;
  if (!keyring.present) return;
  keyring.Enqueue([profile = keyring.profile, key, secret] {
    Store(profile, key, secret);
    return std::string();
  });
}

}  // namespace gw
