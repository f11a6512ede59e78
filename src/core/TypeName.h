#pragma once
// The readable name of a type ("AudioManager"), for log lines.
#include <string>
#include <typeinfo>

std::string ReadableTypeName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
  static const std::string name = ReadableTypeName(typeid(T));
  return name;
}
