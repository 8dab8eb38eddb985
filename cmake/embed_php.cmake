# Writes the header OUTPUT with the form-mail scripts of data/web/php as C++
# string constants, so that the homepage generator carries them wherever the
# program runs. Run at configure time (see src/CMakeLists.txt).
set(_teile "")
foreach(_name formmail tippscript anmeldescript)
  file(READ "${PHP_DIR}/${_name}.php" _text)
  string(FIND "${_text}" ")KWPHP\"" _stoerend)
  if(NOT _stoerend EQUAL -1)
    message(FATAL_ERROR "${_name}.php holds the delimiter of its raw string")
  endif()
  string(APPEND _teile "inline constexpr const char* kPhp_${_name} = R\"KWPHP(${_text})KWPHP\";\n")
endforeach()
file(WRITE "${OUTPUT}.neu" "// Generated from data/web/php by cmake/embed_php.cmake.\n#pragma once\n\nnamespace kw {\n\n${_teile}\n}  // namespace kw\n")
file(COPY_FILE "${OUTPUT}.neu" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.neu")
