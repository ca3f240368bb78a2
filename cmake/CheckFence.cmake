# cmake -D compiler=C++ -D roots=DIR|DIR... -D layer=NAME -D header=PATH -D expect=seen|hidden -P CheckFence.cmake
#
# Preprocesses a file that includes HEADER with the include roots of one layer, and fails unless the
# header is found (seen) or is missing for want of a root (hidden). Any other fault fails too, so a
# misspelt header cannot pass for a fenced one.
string(REPLACE "|" ";" roots "${roots}")
list(TRANSFORM roots PREPEND "-I")
# One probe for each layer and header, since the tests of two layers may run at once.
string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
set(probe "${CMAKE_CURRENT_BINARY_DIR}/fence_probes/${name}.cpp")
file(WRITE "${probe}" "#include \"${header}\"\n")
execute_process(
    COMMAND "${compiler}" -std=c++20 -E ${roots} "${probe}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
string(FIND "${errors}" "${header}: No such file" missing)
if(expect STREQUAL "seen" AND NOT result EQUAL 0)
    message(FATAL_ERROR "${header} should be seen, but:\n${errors}")
elseif(expect STREQUAL "hidden" AND (result EQUAL 0 OR missing EQUAL -1))
    message(FATAL_ERROR "${header} should be hidden, but it ${errors}" "is found")
endif()
