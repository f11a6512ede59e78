#!/usr/bin/env bash
# Puts the header-only libraries of Debian's -dev packages (glm, nlohmann-json,
# fmt in header-only mode, CLI11) and stb, compiled once with emcc, into the
# web prefix, each with a small package file so find_package and pkg-config
# find them there as they find Debian's on the desktop.
set -euo pipefail
prefix=$1
for dir in glm nlohmann fmt CLI stb; do
  [ -d "/usr/include/$dir" ] || { echo "header libraries: /usr/include/$dir is missing (scripts/setup.sh installs it)"; exit 1; }
  rm -rf "$prefix/include/$dir" && cp -r "/usr/include/$dir" "$prefix/include/$dir"
done

interface() {  # package, target, extra definition
  mkdir -p "$prefix/lib/cmake/$1"
  cat >"$prefix/lib/cmake/$1/$1Config.cmake" <<CMAKE
if(NOT TARGET $2)
  add_library($2 INTERFACE IMPORTED)
  set_target_properties($2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include" ${3:+INTERFACE_COMPILE_DEFINITIONS "$3"})
endif()
CMAKE
}
interface fmt fmt::fmt FMT_HEADER_ONLY=1
interface nlohmann_json nlohmann_json::nlohmann_json
interface glm glm::glm
interface CLI11 CLI11::CLI11

# SDL2_ttf's static build names its target SDL2_ttf::SDL2_ttf-static only.
ttf=$prefix/lib/cmake/SDL2_ttf/SDL2_ttfConfig.cmake
if ! grep -q 'pencatch alias' "$ttf"; then
  cat >>"$ttf" <<'CMAKE'
# pencatch alias: the name the desktop's shared build has.
if(TARGET SDL2_ttf::SDL2_ttf-static AND NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
  set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES SDL2_ttf::SDL2_ttf-static)
endif()
CMAKE
fi

# Debian's libstb carries the compiled code; the web build compiles its own.
work=$(mktemp -d)
printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >"$work/stb.c"
emcc -O2 -I"$prefix/include/stb" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
rm -rf "$work"
cat >"$prefix/lib/pkgconfig/stb.pc" <<PC
prefix=$prefix
Name: stb
Description: stb single-file libraries (image load and write)
Version: 0
Cflags: -I\${prefix}/include/stb
Libs: -L\${prefix}/lib -lstb
PC
