#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "DesktopSealed.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "save/EncDec.h"

namespace {

const char* const kTexts[] = {"", "a", "Hello, world", "exactly 16 bytes", "名前はたろう、スコア 9999 点 🍣",
                              "line\nbreak\ttab\0nul"};

TEST(EncDecTest, RoundTripsEveryTextAndGivesTheSameOutputEachTime) {
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    const std::string sealed = EncDec::EncryptString(text, "pass phrase");
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(EncDec::EncryptString(text, "pass phrase"), sealed);
    EXPECT_NE(EncDec::EncryptString(text, "pass phrasf"), sealed);
    const EncDec::Decrypted d = EncDec::DecryptString(sealed, "pass phrase");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.text, text);
    // Whole blocks, standard Base64.
    const auto raw = eng::crypto::Base64Decode(sealed);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.bytes.size() % 16, 0u);
    EXPECT_GE(raw.bytes.size(), std::string(text).size() + 1);
  }
  // A text with a NUL inside keeps all of its bytes.
  const std::string withNul("a\0b", 3);
  EXPECT_EQ(EncDec::DecryptString(EncDec::EncryptString(withNul, "p"), "p").text, withNul);
}

TEST(EncDecTest, BadInputComesBackAsAnErrorNeverAsText) {
  const std::string sealed = EncDec::EncryptString("my best score is 42", "right");
  std::string flipped = sealed;
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  struct Case {
    std::string text;
    const char* pass;
  };
  const Case cases[] = {
      {sealed, "wrong"},                     // wrong pass phrase
      {sealed, ""},                          // empty pass phrase
      {"not base64!", "right"},              // outside the alphabet
      {sealed.substr(0, sealed.size() - 1), "right"},  // not a multiple of 4
      {"QUJD", "right"},                     // 3 bytes: not whole blocks
      {"", "right"},                         // nothing at all
      {"A=BC", "right"},                     // fill in the middle
      {eng::crypto::Base64Encode(std::string(16, '\0')), "right"},  // a block that is no fill
      {flipped, "right"},                    // altered first block
  };
  int wrongTextGiven = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.pass);
    const EncDec::Decrypted d = EncDec::DecryptString(c.text, c.pass);
    EXPECT_FALSE(d.ok() && d.text == "my best score is 42" && std::string(c.pass) != "right");
    if (d.ok()) ++wrongTextGiven;
    if (!d.ok()) {
      EXPECT_TRUE(d.text.empty());
    }
  }
  // Only the altered first block may slip through the fill check (CBC leaves
  // the last block intact); it never gives the original text.
  EXPECT_LE(wrongTextGiven, 1);
  EXPECT_FALSE(EncDec::DecryptString(sealed, "wrong").ok());
}

// Deciphered bytes that are not UTF-8 text are refused, each kind of fault
// alone; the same text with its fault mended comes back.
TEST(EncDecTest, PlaintextThatIsNotUtf8IsRefused) {
  const struct {
    std::string bytes;
    const char* what;
  } bad[] = {
      {"a\xED\xA0\x80z", "a surrogate (U+D800)"},
      {"\xED\xBF\xBF", "a surrogate (U+DFFF)"},
      {"\xC0\x80", "an overlong NUL"},
      {"\xE0\x9F\xBF", "an overlong three-byte form"},
      {"\xF4\x90\x80\x80", "past U+10FFFF"},
      {"ab\xE3\x81", "cut short"},
      {"\x80", "a lone continuation byte"},
  };
  for (const auto& c : bad) {
    const EncDec::Decrypted d = EncDec::DecryptString(EncDec::EncryptString(c.bytes, "p"), "p");
    EXPECT_FALSE(d.ok()) << c.what;
    EXPECT_TRUE(d.text.empty()) << c.what;
  }
  for (const char* good : {"\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF", "\xE0\xA0\x80"})
    EXPECT_TRUE(EncDec::DecryptString(EncDec::EncryptString(good, "p"), "p").ok()) << good;
}

// Many wrong pass phrases: a fill that happens to look right must still not
// hand back text (the UTF-8 check catches nearly all of those).
TEST(EncDecTest, WrongPassPhrasesAreRefused) {
  const std::string sealed = EncDec::EncryptString("名前", "right");
  int accepted = 0;
  for (int i = 0; i < 2000; ++i)
    if (EncDec::DecryptString(sealed, "wrong" + std::to_string(i)).ok()) ++accepted;
  EXPECT_LE(accepted, 2);
}

TEST(EncDecTest, KeyAndIvAreOneDerivedStreamUnderTheConfiguredSalt) {
  const EncDec::KeyAndIv k = EncDec::GenerateKeyFromPassword("pw");
  EXPECT_EQ(k.key.size(), 32u);
  EXPECT_EQ(k.iv.size(), 16u);
  EXPECT_EQ(EncDec::GetSettings().salt.size(), 31u);
  EXPECT_EQ(EncDec::GetSettings().debugPassPhrase.size(), 16u);

  const EncDec::Settings saved = EncDec::GetSettings();
  EncDec::Settings other = saved;
  other.salt = "org.example.another.salt.text01";
  EncDec::SetSettings(other);
  const std::string underOther = EncDec::EncryptString("x", "pw");
  EncDec::SetSettings(saved);
  EXPECT_NE(underOther, EncDec::EncryptString("x", "pw"));
  EXPECT_FALSE(EncDec::DecryptString(underOther, "pw").ok() && EncDec::DecryptString(underOther, "pw").text == "x");
}

TEST(EncDecTest, ShowGenerateKeyWritesTheLine) {
  eng::Log::Clear();
  EncDec::ShowGenerateKey();
  ASSERT_FALSE(eng::Log::Lines().empty());
  const std::string& line = eng::Log::Lines().back().text;
  ASSERT_EQ(line.rfind("Generate Key = ", 0), 0u);
  EXPECT_TRUE(EncDec::DecryptString(line.substr(15), EncDec::GetSettings().debugPassPhrase).ok());
}

// --- the command line gives the same bytes -----------------------------------

std::string RunCommand(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buf[512];
  while (std::size_t n = fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
  return out;
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// The values on file are this build's: the browser's build reads them too.
TEST(EncDecTest, SealsTheValuesOnFile) {
  const auto values = ReadDesktopSealed(DESKTOP_SEALED);
  ASSERT_GE(values.size(), 5u);
  for (const SealedValue& v : values) {
    EXPECT_EQ(EncDec::EncryptString(v.text, v.passPhrase), v.sealed);
    EXPECT_EQ(EncDec::DecryptString(v.sealed, v.passPhrase).text, v.text);
  }
}

TEST(EncDecTest, MatchesTheOpensslCommandLine) {
  if (RunCommand("command -v openssl").empty()) GTEST_SKIP() << "no openssl command on this machine";
  const std::filesystem::path plainFile =
      std::filesystem::temp_directory_path() / ("pencatch-encdec-" + std::to_string(getpid()));
  // Fixed texts only: nothing from outside goes into the command.
  const std::string passPhrase = "PENCATCHDEBUGKEY";
  const std::string& salt = EncDec::GetSettings().salt;
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    const std::string kdf = RunCommand("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:" + passPhrase +
                                " -kdfopt salt:" + salt + " -kdfopt iter:5 PBKDF2 2>/dev/null");
    std::string hex;
    for (char c : kdf)
      if (c != ':' && c != '\n') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const EncDec::KeyAndIv k = EncDec::GenerateKeyFromPassword(passPhrase);
    ASSERT_EQ(hex, Hex(k.key) + Hex(k.iv));

    { std::ofstream(plainFile, std::ios::binary) << text; }
    const std::string fromCommandLine =
        Trim(RunCommand("openssl enc -aes-256-cbc -K " + Hex(k.key) + " -iv " + Hex(k.iv) + " -base64 -A -in " +
                 plainFile.string() + " 2>/dev/null"));
    EXPECT_EQ(EncDec::EncryptString(text, passPhrase), fromCommandLine);
  }
  std::filesystem::remove(plainFile);
}

}  // namespace
