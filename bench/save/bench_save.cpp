// What enciphering a stored value costs: EncryptString then DecryptString of
// a 64-byte text, key derivation and all (it runs anew on every call, as the
// stored format requires). Beside it, OpenSSL's own calls for the same work
// done directly (two derivations of 48 bytes, AES-256-CBC each way, Base64),
// so the figure reads as the overhead of our layer over the library; and the
// derivation alone, which is most of it.
//
// The openssl command line gives no PBKDF2 figure in `openssl speed`; a timed
// loop of `openssl kdf` is run by hand and reported beside these figures
// (it measures mostly the start of a process).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

#include "save/EncDec.h"

namespace {

const std::string kText(64, 'n');  // a 64-byte text
const std::string kPass = "PENCATCHDEBUGKEY";

void BM_EncDecRoundTrip64(benchmark::State& state) {
  for (auto _ : state) {
    const std::string sealed = EncDec::EncryptString(kText, kPass);
    EncDec::Decrypted d = EncDec::DecryptString(sealed, kPass);
    benchmark::DoNotOptimize(d.text);
  }
}
BENCHMARK(BM_EncDecRoundTrip64);

// The same work straight on OpenSSL, no checks, buffers on the stack.
void BM_OpensslRoundTrip64(benchmark::State& state) {
  const std::string& salt = EncDec::GetSettings().salt;
  for (auto _ : state) {
    unsigned char kiv[48], sealed[96], b64[136], raw[96], plain[96];
    int n1 = 0, n2 = 0;
    PKCS5_PBKDF2_HMAC(kPass.data(), static_cast<int>(kPass.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), 5, EVP_sha1(), 48, kiv);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(c, EVP_aes_256_cbc(), nullptr, kiv, kiv + 32);
    EVP_EncryptUpdate(c, sealed, &n1, reinterpret_cast<const unsigned char*>(kText.data()), 64);
    EVP_EncryptFinal_ex(c, sealed + n1, &n2);
    EVP_CIPHER_CTX_free(c);
    const int len = EVP_EncodeBlock(b64, sealed, n1 + n2);
    PKCS5_PBKDF2_HMAC(kPass.data(), static_cast<int>(kPass.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), 5, EVP_sha1(), 48, kiv);
    const int rawLen = EVP_DecodeBlock(raw, b64, len);
    c = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(c, EVP_aes_256_cbc(), nullptr, kiv, kiv + 32);
    EVP_DecryptUpdate(c, plain, &n1, raw, rawLen - 1);  // the one "=" of 80 bytes' Base64
    EVP_DecryptFinal_ex(c, plain + n1, &n2);
    EVP_CIPHER_CTX_free(c);
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(BM_OpensslRoundTrip64);

void BM_DerivationAlone(benchmark::State& state) {
  for (auto _ : state) {
    EncDec::KeyAndIv k = EncDec::GenerateKeyFromPassword(kPass);
    benchmark::DoNotOptimize(k.key);
  }
}
BENCHMARK(BM_DerivationAlone);

}  // namespace
