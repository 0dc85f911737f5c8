# Works out a key for the code that makes each recipe's files, so that the pack remakes a file
# when its drawing code changes and only then. Run at build time:
#   cmake -DROOT=<project> -DOUT=<file.cpp> -P code_keys.cmake
# A recipe's key covers its own file, the recipe headers it includes, the recipe files that
# define what those headers declare (they include the header and open its namespace), and the
# catalog files all these reach: a catalog header "x.hpp" brings "x.cpp" and every "x_*.cpp".
# The toolkit's key covers every toolkit file but those that only look at the finished pack.
cmake_minimum_required(VERSION 3.25)

set(recipes_dir "${ROOT}/packer/recipes")
set(catalog_dir "${ROOT}/src/catalog")
set(kit_dir "${ROOT}/packer/kit")

# The project files that FILE includes by name, as absolute paths.
function(includes_of file out)
  file(STRINGS "${file}" lines REGEX "^#include \"(packer/recipes|catalog)/[^\"]+\"")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" name "${line}")
    if(name MATCHES "^catalog/")
      string(REGEX REPLACE "^catalog/" "${catalog_dir}/" name "${name}")
    else()
      set(name "${ROOT}/${name}")
    endif()
    if(EXISTS "${name}")
      list(APPEND found "${name}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB recipe_files "${recipes_dir}/*.cpp")
file(GLOB recipe_headers "${recipes_dir}/*.hpp")
file(GLOB catalog_files "${catalog_dir}/*.cpp" "${catalog_dir}/*.hpp")
list(SORT recipe_files)

# What each file includes, read once.
foreach(f IN LISTS recipe_files recipe_headers catalog_files)
  includes_of("${f}" inc)
  set("inc_${f}" "${inc}")
endforeach()

# For each recipe header, the recipe files that define what it declares: those that include it
# and open its namespace.
foreach(h IN LISTS recipe_headers)
  set("users_${h}" "")
  file(STRINGS "${h}" opens REGEX "^namespace [A-Za-z_:]+ {")
  if(NOT opens)
    continue()
  endif()
  list(GET opens 0 open)
  foreach(f IN LISTS recipe_files)
    if("${h}" IN_LIST "inc_${f}")
      file(STRINGS "${f}" same REGEX "^namespace [A-Za-z_:]+ {")
      if("${open}" IN_LIST same)
        list(APPEND "users_${h}" "${f}")
      endif()
    endif()
  endforeach()
endforeach()

# The catalog files that come with a catalog header.
foreach(f IN LISTS catalog_files)
  set("with_${f}" "")
  if(f MATCHES "\\.hpp$")
    get_filename_component(stem "${f}" NAME_WE)
    file(GLOB companions "${catalog_dir}/${stem}.cpp" "${catalog_dir}/${stem}_*.cpp")
    set("with_${f}" "${companions}")
  endif()
endforeach()

function(file_digest file out)
  file(SHA256 "${file}" digest)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  set(${out} "${rel}:${digest}" PARENT_SCOPE)
endfunction()

function(key_of files out)
  set(parts "")
  foreach(f IN LISTS files)
    file_digest("${f}" d)
    list(APPEND parts "${d}")
  endforeach()
  list(SORT parts)
  string(SHA256 key "${parts}")
  string(SUBSTRING "${key}" 0 16 key)
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

set(entries "")
foreach(recipe IN LISTS recipe_files)
  set(seen "")
  set(queue "${recipe}")
  while(queue)
    list(POP_FRONT queue f)
    if("${f}" IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${f}")
    list(APPEND queue ${inc_${f}} ${users_${f}} ${with_${f}})
  endwhile()
  key_of("${seen}" key)
  get_filename_component(name "${recipe}" NAME)
  string(APPEND entries "    {\"${name}\", \"${key}\"},\n")
endforeach()

file(GLOB kit_files "${kit_dir}/*.cpp" "${kit_dir}/*.hpp")
list(FILTER kit_files EXCLUDE REGEX "/(contact|guard)\\.(cpp|hpp)$")
key_of("${kit_files}" kit_key)

set(text "// Made by packer/code_keys.cmake at build time: the key of the code behind each recipe.
#include \"packer/kit/pack.hpp\"

namespace pack {

const CodeKeys& built_code_keys() {
    static const CodeKeys keys{\"${kit_key}\", {
${entries}    }};
    return keys;
}

}  // namespace pack
")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
