find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

# What every target may use: includes written from the repository's root, glm and fmt.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(basics INTERFACE glm::glm fmt::fmt)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT)

set(COMMON_HEADERS <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to the sources below the current folder, without those that match a further argument (a regex).
function(find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(pattern IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the sources below the current folder. USES names the layers that it stands on.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE")
    find_sources(sources "^main\\.cpp$" ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC basics ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
