# SPDX-License-Identifier: MIT
# The Windows build: every program in one folder with the DLLs and Qt plugins it loads, so
# that it runs from the build folder as from the zip. Cross-built on Linux, the tests run
# under Wine and GoogleTest is built from Debian's source.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

if(CMAKE_CROSSCOMPILING)
  find_program(ZANDOR_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
  find_program(ZANDOR_WINE64 NAMES wine64 wine REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/windows/run_in_wine.sh")
endif()

# The C++ runtime of the compiler that built the programs.
function(zandor_compiler_dll name out)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    find_file(found_${name} ${name} PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH REQUIRED)
    set(found "${found_${name}}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(ZANDOR_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  zandor_compiler_dll(${dll} path)
  list(APPEND ZANDOR_RUNTIME_DLLS "${path}")
endforeach()

if(ZANDOR_BUILD_GUI)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
  get_filename_component(qt_prefix "${qt_bin}" DIRECTORY)
  foreach(module Core Gui Widgets)
    list(APPEND ZANDOR_RUNTIME_DLLS "${qt_bin}/Qt6${module}.dll")
  endforeach()
  set(ZANDOR_QT_PLUGINS "${qt_prefix}/plugins/platforms/qwindows.dll"
                        "${qt_prefix}/plugins/styles/qwindowsvistastyle.dll")
  set(ZANDOR_QT_TEST_DLL "${qt_bin}/Qt6Test.dll")
endif()

file(COPY ${ZANDOR_RUNTIME_DLLS} DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
foreach(plugin ${ZANDOR_QT_PLUGINS})
  get_filename_component(kind "${plugin}" DIRECTORY)
  get_filename_component(kind "${kind}" NAME)
  file(COPY "${plugin}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${kind}")
endforeach()
# Qt's own words (buttons, the file dialog) in every language Zandor speaks that Qt has, from
# the build machine's Debian package: the .qm files are the same on every system. The program
# looks for them beside itself.
if(ZANDOR_BUILD_GUI)
  file(GLOB zandor_languages RELATIVE "${PROJECT_SOURCE_DIR}/resources/translations"
       "${PROJECT_SOURCE_DIR}/resources/translations/zandor_*.ts")
  foreach(language IN LISTS zandor_languages)
    string(REGEX REPLACE "^zandor_(.*)\\.ts$" "\\1" language "${language}")
    set(qt_words "/usr/share/qt6/translations/qtbase_${language}.qm")
    if(language STREQUAL "de" AND NOT EXISTS "${qt_words}")
      message(FATAL_ERROR "${qt_words} is missing (Debian package qt6-translations-l10n)")
    endif()
    if(EXISTS "${qt_words}")
      file(COPY "${qt_words}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations")
    endif()
  endforeach()
endif()
if(ZANDOR_BUILD_TESTS AND ZANDOR_QT_TEST_DLL)
  file(COPY "${ZANDOR_QT_TEST_DLL}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()

if(ZANDOR_BUILD_TESTS AND CMAKE_CROSSCOMPILING AND NOT TARGET GTest::gtest)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endif()

# The icon and the version record that Windows shows in a program's file properties.
function(zandor_version_resource target description)
  set(ZANDOR_ICON "${PROJECT_SOURCE_DIR}/resources/zandor.ico")
  set(ZANDOR_RC_NAME ${target})
  set(ZANDOR_RC_DESCRIPTION "${description}")
  configure_file("${PROJECT_SOURCE_DIR}/resources/version.rc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc" @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
endfunction()
