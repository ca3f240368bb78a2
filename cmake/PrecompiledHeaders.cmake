# Parsing these takes about half the time of compiling a typical file. They are only an accelerator: the
# "tidy" preset goes without them, so every file must still include what it uses.
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp>)

# skyrend_precompile(<target>... [ALSO <header>...])
function(skyrend_precompile)
    cmake_parse_arguments(ARG "" "" "ALSO" ${ARGN})
    foreach(target IN LISTS ARG_UNPARSED_ARGUMENTS)
        target_precompile_headers(${target} PRIVATE ${common_headers} ${ARG_ALSO})
    endforeach()
endfunction()
