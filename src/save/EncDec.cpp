/*
 * Seals text under a pass phrase as Base64 and opens it again. Both directions derive the AES key
 * and IV from the pass phrase and the shared salt, so the IV is not stored with the text. Opening
 * reverses the steps and finally checks that the result is UTF-8. The settings are one object for
 * the whole process, and a salt set after sealing makes earlier text unreadable.
 */
#include "save/EncDec.h"

#include <cstdint>
#include <utility>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/engine/Log.h"
#include "save/PlayerPrefsCustom.h"

namespace {

// Built on first use, so it is ready even for code that runs during static initialisation. A
// reference from GetSettings sees later SetSettings calls.
EncDec::Settings& CurrentSettings() {
  static EncDec::Settings settings;
  return settings;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) { ++i; continue; }
    // C0 and C1 are left out because they could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07u; }
    else return false;
    if (i + n >= s.size()) return false;  // cut short
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    // Works on the decoded value: E0 80 80 gives 0, below 0x800, and is overlong; ED A0 80 gives
    // 0xD800, a surrogate.
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

const EncDec::Settings& EncDec::GetSettings() { return CurrentSettings(); }
void EncDec::SetSettings(Settings settings) { CurrentSettings() = std::move(settings); }

// Sizes are in bits: 256 and 128 take 32 + 16 = 48 bytes from the stream.
EncDec::KeyAndIv EncDec::GenerateKeyFromPassword(std::string_view _password, int _keySize, int _blockSize) {
  const std::size_t keyBytes = static_cast<std::size_t>(_keySize / 8);
  const std::size_t ivBytes = static_cast<std::size_t>(_blockSize / 8);
  // One stream: the IV continues where the key stopped.
  const std::string stream =
      eng::crypto::Pbkdf2HmacSha1(_password, GetSettings().salt, kIterations, keyBytes + ivBytes);
  // A short stream would make substr throw or cut the IV, so the caller gets an empty pair
  // instead.
  if (stream.size() != keyBytes + ivBytes) return {};
  return {stream.substr(0, keyBytes), stream.substr(keyBytes)};
}

std::string EncDec::EncryptString(std::string_view _sourceString, std::string_view _password) {
  const KeyAndIv k = GenerateKeyFromPassword(_password);
  const eng::crypto::CryptoResult sealed = eng::crypto::Aes256CbcEncrypt(_sourceString, k.key, k.iv);
  if (!sealed.ok()) {
    eng::Log::Error("EncDec: " + sealed.error);
    return {};
  }
  return eng::crypto::Base64Encode(sealed.bytes);
}

EncDec::Decrypted EncDec::DecryptString(std::string_view _sourceString, std::string_view _password) {
  const eng::crypto::CryptoResult raw = eng::crypto::Base64Decode(_sourceString);
  // Malformed Base64 is turned away before the repeated hashing of the key derivation. Errors go
  // back to the caller and are not logged here, unlike in EncryptString.
  if (!raw.ok()) return {{}, raw.error};
  const KeyAndIv k = GenerateKeyFromPassword(_password);
  eng::crypto::CryptoResult plain = eng::crypto::Aes256CbcDecrypt(raw.bytes, k.key, k.iv);
  if (!plain.ok()) return {{}, plain.error};
  // A wrong pass phrase passes the fill check about once in 256 tries; the
  // bytes it gives are then almost never UTF-8.
  if (!IsUtf8(plain.bytes)) return {{}, "not UTF-8 text (wrong pass phrase or altered text)"};
  return {std::move(plain.bytes), {}};
}

void EncDec::ShowGenerateKey() {
  constexpr float kFixedNumber = 1234.5678f;
  eng::Log::Info("Generate Key = " +
                 EncryptString(PlayerPrefsCustom::FormatFloat(kFixedNumber), GetSettings().debugPassPhrase));
}
