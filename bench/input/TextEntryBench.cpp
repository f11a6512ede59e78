// The word check of a name: a 20-character name (kana, kanji, Latin, one
// forbidden word inside) through the name field's full word list, 144
// entries (goal: 20 µs or less); beside it the English character check,
// which runs the word list twice, and the Shift-JIS byte count.
#include <benchmark/benchmark.h>

#include <string>

#include "input/ForbiddenWords.h"
#include "input/InputCheck.h"
#include "input/StringExtension.h"

namespace {

// 20 characters.
const std::string kName = "たなかTaro漢字ばかのなまえABC12";

void BM_WordCheck20(benchmark::State& state) {
  const auto& words = forbidden_words::NameFieldList();
  for (auto _ : state) {
    std::string clean = forbidden_words::RemoveAll(kName, words);
    benchmark::DoNotOptimize(clean);
  }
}
BENCHMARK(BM_WordCheck20);

void BM_WordCheck20Clean(benchmark::State& state) {
  const std::string name = "たなかTaro漢字のなまえABCDE12";  // nothing to remove
  const auto& words = forbidden_words::NameFieldList();
  for (auto _ : state) {
    std::string clean = forbidden_words::RemoveAll(name, words);
    benchmark::DoNotOptimize(clean);
  }
}
BENCHMARK(BM_WordCheck20Clean);

void BM_InputCheckEnglish20(benchmark::State& state) {
  for (auto _ : state) {
    std::string clean = InputCheck::Clean(kName, true);
    benchmark::DoNotOptimize(clean);
  }
}
BENCHMARK(BM_InputCheckEnglish20);

void BM_ByteCount20(benchmark::State& state) {
  benchmark::DoNotOptimize(StringExtension::GetByteCount("x"));  // the one-time iconv table
  for (auto _ : state) benchmark::DoNotOptimize(StringExtension::GetByteCount(kName));
}
BENCHMARK(BM_ByteCount20);

}  // namespace
