#pragma once
// A text enciphered under a pass phrase, as Base64 text, and back:
//
//   std::string stored = EncDec::EncryptString("secret", passPhrase);
//   EncDec::Decrypted d = EncDec::DecryptString(stored, passPhrase);
//   if (d.ok()) Use(d.text); else Log(d.error);
//
// The form (values already stored depend on it, so it must not change):
// PBKDF2-HMAC-SHA1 over the pass phrase's UTF-8 bytes and the configured salt,
// 5 iterations, 48 bytes of one stream: bytes 0..31 are the AES-256 key, bytes
// 32..47 the CBC IV; the text's UTF-8 bytes are enciphered with PKCS#7 fill and
// written as standard Base64. The same text and pass phrase always give the
// same output. The same result comes from the command line:
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:P -kdfopt salt:S -kdfopt iter:5 PBKDF2
//   openssl enc -aes-256-cbc -K <first 32 bytes> -iv <last 16 bytes> -base64 -A
//
// Decrypting text that is not Base64, is not whole blocks, has a bad fill or
// does not decode to UTF-8 (what a wrong pass phrase gives) is an error value,
// never an exception or wrong text.
#include <string>
#include <string_view>

#include "platform/crypto/CryptoResult.h"

class EncDec {
 public:
  struct Settings {
    // The salt: 31 characters in reverse-domain form. Values already stored
    // were made with it, so it stays once the game ships.
    std::string salt = "com.pencatchstudio.game.cipher1";
    // The pass phrase of ShowGenerateKey (a debug aid only): 16 capitals.
    std::string debugPassPhrase = "PENCATCHDEBUGKEY";
  };
  // This format is weak by today's standards: 5 iterations, an IV fixed by the
  // pass phrase (equal texts give equal output) and no integrity check. It is
  // kept because stored values depend on it; do not use it for new secrets.
  static constexpr int kIterations = 5;
  static constexpr int kKeySize = 256;    // bits
  static constexpr int kBlockSize = 128;  // bits

  static const Settings& GetSettings();
  static void SetSettings(Settings settings);

  struct Decrypted {
    std::string text;   // empty on failure
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
  };

  // Base64 text; empty only when OpenSSL itself fails (logged).
  static std::string EncryptString(std::string_view _sourceString, std::string_view _password);
  static Decrypted DecryptString(std::string_view _sourceString, std::string_view _password);

  // Debug aid: the info line "Generate Key = " and a fixed number enciphered
  // under the debug pass phrase.
  static void ShowGenerateKey();

  // The key and IV bytes for a pass phrase under the configured salt.
  struct KeyAndIv {
    std::string key;
    std::string iv;
  };
  static KeyAndIv GenerateKeyFromPassword(std::string_view _password, int _keySize = kKeySize,
                                          int _blockSize = kBlockSize);
};
