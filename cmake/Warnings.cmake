# One interface target carries the warning set and sanitizer flags to every target.
add_library(tembusa_build_flags INTERFACE)
target_compile_options(tembusa_build_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    $<$<BOOL:${ENABLE_WERROR}>:-Werror>)
target_compile_definitions(tembusa_build_flags INTERFACE
    QT_NO_CAST_TO_ASCII
    TEMBUSA_VERSION_STRING="${PROJECT_VERSION}"
    TEMBUSA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    TEMBUSA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TEMBUSA_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# Fuzzing without the sanitizers would miss most of what it is for.
set(_san "")
if(ENABLE_ASAN OR BUILD_FUZZERS)
    list(APPEND _san address)
endif()
if(ENABLE_UBSAN OR BUILD_FUZZERS)
    list(APPEND _san undefined)
endif()
if(_san)
    list(JOIN _san "," _san_list)
    target_compile_options(tembusa_build_flags INTERFACE
        -fsanitize=${_san_list} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tembusa_build_flags INTERFACE -fsanitize=${_san_list})
endif()
if(BUILD_FUZZERS)
    # Every part records its coverage for libFuzzer; only the fuzz programs
    # link libFuzzer's main.
    target_compile_options(tembusa_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# tembusa_expose_headers(TARGET HEADERS...): TARGET's headers, and only
# those, reach what links it. The headers (paths relative to the current
# source folder) are linked into a folder of the build tree that keeps their
# spelling below src/ ("platform/StopFlag.h"); that folder is the include
# path of the interface target TARGET_headers, which TARGET links publicly.
# A program that reaches TARGET's code through libtembusa.so links
# TARGET_headers alone.
function(tembusa_expose_headers target)
    set(dir ${CMAKE_BINARY_DIR}/parts/${target})
    # Made afresh, so a header taken off the list is gone from the folder too.
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    foreach(header IN LISTS ARGN)
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "${target}: no header ${path}")
        endif()
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${path})
        get_filename_component(folder ${dir}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${path} ${dir}/${name} SYMBOLIC COPY_ON_ERROR)
    endforeach()
    add_library(${target}_headers INTERFACE)
    target_include_directories(${target}_headers INTERFACE ${dir})
    if(ARGN)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
    target_link_libraries(${target} PUBLIC ${target}_headers)
endfunction()

# tembusa_add_part(NAME SOURCES... HEADERS...): a logic or ui part of the
# engine library, a static archive built position independent, with hidden
# symbols, so that libtembusa.so exports only what the public headers mark.
# What links a part sees the public headers and the part's own HEADERS; the
# headers of another part come only by linking that part.
function(tembusa_add_part name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
    add_library(${name} STATIC ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    tembusa_expose_headers(${name} ${arg_HEADERS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/include)
    target_compile_definitions(${name} PUBLIC TEMBUSA_STATIC_PART)
    target_link_libraries(${name} PUBLIC tembusa_build_flags)
endfunction()
