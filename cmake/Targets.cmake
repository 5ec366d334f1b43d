# What every target of the project has in common.

set(VORELA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, for example address,undefined")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror
                    -fPIC -fno-semantic-interposition)
# Once it inlines a Variant's assignment, GCC 12 warns about the alternatives that the value doesn't hold.
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized>)
if(VORELA_SANITIZERS)
    add_compile_options(-fsanitize=${VORELA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VORELA_SANITIZERS})
endif()

# Gives a target the sources of the current folder and its sub-folders. Includes are written from the
# project's root. Further arguments are headers to precompile besides the usual ones. A main.cpp is
# left for the folder's executable.
function(vorela_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_precompile_headers(${target} PRIVATE <QDateTime> <QHash> <QObject> <QPointer> <QStringList>
                              <functional> <memory> <optional> <variant> ${ARGN})
endfunction()

# Compiles .ui files for a target: forms/a/B.ui is included as "forms/a/ui_B.h".
function(vorela_forms target)
    foreach(form IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH form)
        cmake_path(RELATIVE_PATH form BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        cmake_path(GET relative STEM name)
        set(header "${PROJECT_BINARY_DIR}/generated/${folder}/ui_${name}.h")
        file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/generated/${folder}")
        add_custom_command(OUTPUT "${header}" DEPENDS "${form}" VERBATIM
                           COMMAND Qt6::uic --no-autoconnection -o "${header}" "${form}")
        set_source_files_properties("${header}" PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE "${header}")
    endforeach()
endfunction()
