#pragma once
// The text of the preference file, and nothing about files on disk: the store
// reads and writes bytes, this turns them into values and back.
//
// The file is JSON, one entry per key, each tagged with its type:
//
//   {
//     "format": 1,
//     "values": {
//       "BestScore": {"int": 120},
//       "Volume": {"float": 0.5},
//       "PlayerName": {"string": "ペン"}
//     }
//   }
//
// JSON text can only carry valid UTF-8, while our keys and strings may hold any
// bytes. A string value that is not valid UTF-8 is written as {"bytes": "<hex>"},
// and a key that is not valid UTF-8 goes into a second object, "hexKeys", whose
// member names are the key's bytes in hex. Floats that JSON has no number for
// are written as the strings "nan", "inf" and "-inf" (a NaN's payload is not kept).
//
// Reading is strict: anything we would not have written ourselves (an unknown
// member, a key given twice, an int out of range, a newer format number) makes
// the whole file unreadable rather than half-read.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace eng::prefs {

inline constexpr int kFileFormat = 1;

// Files larger than this are refused unread; a real one is a few kilobytes.
inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

std::string EncodeFile(const ValueMap& values);

// What one entry adds to EncodeFile's text, its separator included; with
// kFileFrameBytes for the rest, the sum over the entries bounds the file's
// size without writing it.
std::size_t EncodedEntryBytes(std::string_view key, const Value& value);
inline constexpr std::size_t kFileFrameBytes = 64;

struct DecodeResult {
  bool ok = false;
  ValueMap values;     // filled when ok
  std::string error;   // what was wrong, for a log line, when not ok
};

DecodeResult DecodeFile(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF), which is what JSON text can carry.
bool IsValidUtf8(std::string_view text);

}  // namespace eng::prefs
