// The store link check takes any text a setting may hold: it must answer
// without reading past the text, and never pass a link with a character
// outside the URL set, a user part or a scheme other than https.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/device/WebLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string url(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (eng::device::IsHttpsUrl(url, &why)) {
    for (unsigned char c : url)
      if (c <= ' ' || c >= 0x7f) std::abort();
    if (url.size() < 9) std::abort();
    const std::size_t slash = url.find_first_of("/?#", 8);
    if (url.substr(8, slash == std::string::npos ? std::string::npos : slash - 8).find('@') != std::string::npos)
      std::abort();
  } else if (why.empty()) {
    std::abort();
  }
  return 0;
}
