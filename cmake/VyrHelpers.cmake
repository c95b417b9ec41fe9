# vyr_domain_library(NAME SOURCES files... [QT components...] [PUBLIC targets...] [PRIVATE targets...])
# Builds the files named into a static library that links QtCore (and only what is named). A
# library a header of this one includes is PUBLIC; one that only its .cpp files use is PRIVATE.
# Every file is named: a file left out is not built, a file named that is missing stops CMake.
# Every target named must exist already (the order of src/CMakeLists.txt): a missing one is an
# error, never a library quietly built without it.
function(vyr_domain_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;QT;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "vyr_domain_library(${name}): no SOURCES")
    endif()
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "vyr_domain_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core)
    foreach(component IN LISTS ARG_QT)
        target_link_libraries(${name} PUBLIC Qt6::${component})
    endforeach()
    foreach(portee PUBLIC PRIVATE)
        foreach(lib IN LISTS ARG_${portee})
            if(NOT TARGET ${lib})
                message(FATAL_ERROR "vyr_domain_library(${name}): ${lib} is not a target (yet); "
                                    "src/CMakeLists.txt must build it first")
            endif()
            target_link_libraries(${name} ${portee} ${lib})
        endforeach()
    endforeach()
endfunction()

# vyr_add_test(NAME SOURCES files... LIBS targets... [GUI])
# One QTest executable run by ctest. GUI tests run on the offscreen platform.
function(vyr_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test vyr_testcommon ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE VYR_TESTDATA="${PROJECT_SOURCE_DIR}/tests/data"
                                               VYR_MODULES="${VYR_DOSSIER_PROGRAMME}")
    # A test that drives the program as it is assembled loads its modules from the build tree.
    get_property(modules GLOBAL PROPERTY VYR_MODULES)
    if(modules)
        add_dependencies(${name} ${modules})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(env "LC_ALL=C.UTF-8")
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    # The tests of the QtCore-only libraries: the ones the sanitizer run builds and runs.
    if(NOT ARG_GUI)
        set_tests_properties(${name} PROPERTIES LABELS domaine)
    endif()
endfunction()

# vyr_module(NAME SOURCES files... LIBS targets... [PREFIX prefix])
# A part of the program loaded on first use (platform/Module.h): a Qt plugin whose root object
# implements a platform interface. It is built beside the program (the build tree runs as it is)
# and installed in the modules folder; the program depends on it without linking it. Its file is
# NAME.so, or PREFIX NAME.so for a module whose file name the package already installs.
function(vyr_module name)
    cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES PREFIX "${ARG_PREFIX}" LIBRARY_OUTPUT_DIRECTORY ${VYR_DOSSIER_PROGRAMME})
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vyr-did)
    set_property(GLOBAL APPEND PROPERTY VYR_MODULES ${name})
endfunction()
