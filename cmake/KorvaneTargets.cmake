# korvane_library(name [deps...]): the Qt-free static library of src/<name>.
# Every .cpp file in the folder (and its sub-folders) belongs to it, so a new
# file needs no edit here.
function(korvane_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
  if(sources)
    add_library(korvane_${name} STATIC ${sources})
    # The Qt-free libraries also keep shadowing and narrowing conversions out.
    target_compile_options(korvane_${name} PRIVATE ${KORVANE_STRICT_WARNINGS})
    target_include_directories(korvane_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    set(links)
    foreach(dep IN LISTS ARGN)
      list(APPEND links korvane_${dep})
    endforeach()
    target_link_libraries(korvane_${name} PUBLIC ${links})
  else()
    add_library(korvane_${name} INTERFACE)
    target_include_directories(korvane_${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    foreach(dep IN LISTS ARGN)
      target_link_libraries(korvane_${name} INTERFACE korvane_${dep})
    endforeach()
  endif()
  add_library(korvane::${name} ALIAS korvane_${name})
endfunction()

# korvane_test(name SOURCES... LIBS ... [GUI]): one GoogleTest program under CTest.
function(korvane_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    KORVANE_SHARED_DATA="${KORVANE_SHARED_DATA}"
    KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(T_GUI)
    gtest_discover_tests(${name} NO_PRETTY_VALUES PROPERTIES LABELS gui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                         DISCOVERY_TIMEOUT 60)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
