/*
 * Encrypts secrets under one key and keeps the named ones in a map that mirrors a JSON file. The
 * constructor obtains the key, making one if needed, and then loads the map. The map holds only
 * protected texts: Set encrypts before storing and Get decrypts at each call. Protect and
 * Unprotect also work alone, for texts that the caller stores elsewhere.
 */
#include "platform/secret_store.h"

#include "engine/core/services.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_file.h"
#include "platform/notices.h"

namespace {

// Names the scheme, so that a later one can tell its values apart.
constexpr std::string_view kPrefix = "enc1:";

// Looks in the raw text for a quote followed by the prefix, which is how a protected JSON string
// begins. Nothing is parsed, so a malformed file can still match. A file that cannot be read
// counts as holding none.
bool HoldsProtected(const std::filesystem::path& file) {
    try {
        return Files::Read(file).value_or("").find(fmt::format("\"{}", kPrefix)) != std::string::npos;
    } catch (const std::system_error&) {
        return false;
    }
}

// Returns the stored key only if it has exactly the expected size; one of another size is set
// aside and replaced. When the file is missing, the notice is added only if protected values
// exist, so a first start stays quiet.
std::string LoadOrMakeKey(const std::filesystem::path& file) {
    if (const std::optional<std::string> key = Files::Read(file)) {
        if (key->size() == Crypto::kKeySize) return *key;
        Files::SetAside(file);
    } else if (const DataFolder& folder = Services::Get<DataFolder>();
               HoldsProtected(folder.Resolve("preferences.json", DataFolder::Place::Settings)) ||
               HoldsProtected(file.parent_path() / "secrets.json")) {
        // What the lost key protected, the sign-in among it, cannot be read any more.
        Services::Get<Notices>().Add("Default/sign_in_key_missing",
                                     "{} was missing, so the saved sign-in cannot be read. A new key has been made, "
                                     "and this device signs in again.",
                                     {file.filename().string()});
    }
    const std::string key = Crypto::RandomBytes(Crypto::kKeySize);
    // Written before it is returned, so nothing is encrypted under a key that never reached the
    // disk. If the write throws, so does the constructor.
    Files::WriteAtomically(file, key);
    return key;
}

}  // namespace

SecretStore::SecretStore()
    : m_File(Services::Get<DataFolder>().Resolve("secrets.json")),
      m_Key(LoadOrMakeKey(Services::Get<DataFolder>().Resolve("secrets.key"))) {
    const std::optional<nlohmann::json> stored = JsonFile::ReadObject(m_File);
    if (!stored) return;
    try {
        // A single value that is not a text makes the whole conversion throw.
        stored->get_to(m_Protected);
    } catch (const nlohmann::json::exception&) {
        Files::SetAside(m_File);
    }
}

std::string SecretStore::Protect(std::string_view secret) const {
    if (secret.empty()) return {};
    return std::string(kPrefix) + Crypto::Base64Encode(Crypto::Encrypt(m_Key, secret));
}

std::optional<std::string> SecretStore::Unprotect(std::string_view stored) const {
    // Mirrors Protect: an empty text is a valid empty secret, not a failure.
    if (stored.empty()) return "";
    // A text without the prefix gives none and is never handed back as if it were the secret.
    if (!stored.starts_with(kPrefix)) return std::nullopt;
    const std::optional<std::string> sealed = Crypto::Base64Decode(stored.substr(kPrefix.size()));
    return sealed ? Crypto::Decrypt(m_Key, *sealed) : std::nullopt;
}

std::optional<std::string> SecretStore::Get(const std::string& name) const {
    const auto found = m_Protected.find(name);
    // None covers both an unknown name and a value that the present key cannot decrypt.
    return found == m_Protected.end() ? std::nullopt : Unprotect(found->second);
}

void SecretStore::Set(const std::string& name, std::string_view secret) {
    m_Protected[name] = Protect(secret);
    Write();
}

void SecretStore::Remove(const std::string& name) {
    // The file is rewritten only if the name was there.
    if (m_Protected.erase(name)) Write();
}

void SecretStore::Write() const {
    Files::WriteAtomically(m_File, nlohmann::json(m_Protected).dump(1));
}
