/*
 * Holds key derivation, AES-256-CBC and Base64 to values sealed elsewhere and to published test
 * vectors. The main test runs the chain both ways: derive key and IV from the pass phrase, decode,
 * decrypt and compare, then encrypt and encode back to the identical text. The other tests take
 * the steps one by one and pin the exact error texts, since a CryptoResult carries either bytes or
 * the reason for a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "DesktopSealed.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Pbkdf2.h"

namespace {

using namespace eng::crypto;

// Part of the stored form: with another salt the same pass phrase gives another key and IV, and
// the sealed values no longer open.
const std::string kSalt = "com.pencatchstudio.game.cipher1";

// Takes the bytes as unsigned, since a negative char would index outside the digits. Byte 0xFE
// becomes "fe".
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The game's form: 48 bytes of PBKDF2 (key, then IV), AES-256-CBC, Base64.
struct KeyAndIv {
  std::string key, iv;
};
// Bytes 0 to 31 are the key and 32 to 47 the IV. Nothing random goes in, so the same pass phrase
// and text seal to the same result, which lets the test compare cipher text directly.
KeyAndIv Derive(const std::string& passPhrase) {
  const std::string stream = Pbkdf2HmacSha1(passPhrase, kSalt, 5, 48);
  return {stream.substr(0, 32), stream.substr(32)};
}

TEST(NettleCipherTest, ReadsAndWritesWhatTheDesktopSealed) {
  const auto values = ReadDesktopSealed(DESKTOP_SEALED);
  // The reader gives an empty list for a missing file and skips lines without two tabs, so without
  // this the loop could pass having checked nothing.
  ASSERT_GE(values.size(), 5u);
  for (const SealedValue& v : values) {
    // Names the sealed value in any failure below, as the loop goes through many.
    SCOPED_TRACE(v.sealed);
    const KeyAndIv k = Derive(v.passPhrase);
    const CryptoResult raw = Base64Decode(v.sealed);
    ASSERT_TRUE(raw.ok()) << raw.error;
    const CryptoResult plain = Aes256CbcDecrypt(raw.bytes, k.key, k.iv);
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(plain.bytes, v.text);
    const CryptoResult sealed = Aes256CbcEncrypt(v.text, k.key, k.iv);
    ASSERT_TRUE(sealed.ok()) << sealed.error;
    EXPECT_EQ(Base64Encode(sealed.bytes), v.sealed);
  }
}

TEST(NettleCipherTest, Pbkdf2MatchesRfc6070) {
  struct Case {
    std::string password, salt;
    int iterations;
    std::size_t length;
    const char* hex;
  };
  // The 25-byte case needs more than one 20-byte SHA-1 block and cuts the second short. The last
  // case gives its lengths explicitly, because a plain literal would end at the embedded zero
  // byte.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length)), c.hex);
  // A longer request continues the same stream; none is none.
  EXPECT_EQ(Pbkdf2HmacSha1("p", "s", 5, 48).substr(0, 32), Pbkdf2HmacSha1("p", "s", 5, 32));
  // Asking for no bytes, or for no iterations, gives an empty string.
  EXPECT_EQ(Pbkdf2HmacSha1("p", "s", 5, 0), "");
  EXPECT_EQ(Pbkdf2HmacSha1("p", "s", 0, 16), "");
}

// What the desktop's build refuses, this one refuses with the same words.
TEST(NettleCipherTest, RefusesWhatTheDesktopBuildRefuses) {
  const std::string key(32, 'k'), iv(16, 'i');
  EXPECT_EQ(Aes256CbcEncrypt("x", std::string(31, 'k'), iv).error, "AES-256 key must be 32 bytes");
  EXPECT_EQ(Aes256CbcDecrypt(std::string(16, 'c'), key, std::string(15, 'i')).error, "AES IV must be 16 bytes");
  // Zero is a multiple of 16 but is refused too: filled cipher text has at least one block.
  for (std::size_t length : {0u, 15u, 17u, 33u})
    EXPECT_EQ(Aes256CbcDecrypt(std::string(length, 'c'), key, iv).error, "cipher text is not a whole number of blocks");
  // One block whose own last bytes are read as the fill: only a true PKCS#7
  // fill passes.
  struct Fill {
    std::string lastBytes;
    bool ok;
  };
  // In turn: a fill of zero, one longer than the block (17), and a 2 preceded by 3 instead of 2
  // are refused. Two 2s, a single 1 and a whole block of 16s are proper fills.
  const Fill fills[] = {{std::string(1, '\0'), false}, {"\x11", false}, {"\x03\x02", false}, {"\x02\x02", true},
                        {"\x01", true}, {std::string(16, '\x10'), true}};
  for (const Fill& f : fills) {
    // Padded in front with 'p' to exactly 16 bytes, so the bytes under test end the block.
    const std::string block = std::string(16 - f.lastBytes.size(), 'p') + f.lastBytes;
    // A full block gets another whole block of fill, hence 32 bytes. Decrypting just the first 16
    // drops that fill and makes the block's own ending count as one.
    const CryptoResult sealed = Aes256CbcEncrypt(block, key, iv);
    ASSERT_EQ(sealed.bytes.size(), 32u);
    const CryptoResult back = Aes256CbcDecrypt(sealed.bytes.substr(0, 16), key, iv);
    SCOPED_TRACE(Hex(f.lastBytes));
    // The last byte says how much to cut: two 2s leave 14 letters, and sixteen 16s leave nothing.
    if (f.ok)
      EXPECT_EQ(back.bytes, block.substr(0, 16 - static_cast<unsigned char>(f.lastBytes.back())));
    else
      EXPECT_EQ(back.error, "bad fill (wrong pass phrase or altered text)");
  }
}

TEST(NettleCipherTest, Base64MatchesRfc4648AndRefusesOddShapes) {
  // Covers each remainder of the length by three. The last pair needs '/' from the standard
  // alphabet and keeps its trailing zero byte.
  const std::pair<std::string, std::string> pairs[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\0", 3), "//4A"}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(Base64Encode(bytes), text);
    const CryptoResult back = Base64Decode(text);
    EXPECT_TRUE(back.ok()) << text;
    EXPECT_EQ(back.bytes, bytes);
  }
  // The length is judged before the characters: the text with a line break has nine characters and
  // is refused for its length, while " Zg=" has four and fails on the space.
  const std::pair<const char*, const char*> bad[] = {{"Zg=", "Base64 text length is not a multiple of 4"},
                                                     {" Zg=", "not a Base64 character"},
                                                     {"Z=g=", "Base64 fill '=' before the end"},
                                                     {"Zm9vYg=a", "Base64 character after the fill"},
                                                     {"Zm9v\nYmFy", "Base64 text length is not a multiple of 4"},
                                                     {"Zm9-", "not a Base64 character"}};
  for (const auto& [text, why] : bad) EXPECT_EQ(Base64Decode(text).error, why) << text;
}

}  // namespace
