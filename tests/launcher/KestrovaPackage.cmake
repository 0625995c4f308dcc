# Installs the launcher (install component "kestrova") into a fresh prefix and builds a small
# program of another project against it twice, through the CMake package and through
# pkg-config; each build runs offscreen and creates the button. Run by ctest as
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -DCONSUMER_DIR=<consumer source>
#         -DCXX=<compiler> -DGENERATOR=<generator> -P KestrovaPackage.cmake
cmake_minimum_required(VERSION 3.25)
set(expected "quorra::Kestrova [Start] shown picture")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output what)
  string(STRIP "${run_output}" got)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${what} printed \"${got}\", not \"${expected}\"")
  endif()
  message("${what}: ${got}")
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/config")
# The button reads the user's settings: give it an empty set.
set(run_env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${WORK_DIR}/config)

unset(ENV{DESTDIR})
run("installing" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component kestrova --prefix "${prefix}")
foreach(file include/kestrova/Kestrova.h)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
if(EXISTS "${prefix}/include/launcher")
  message(FATAL_ERROR "the header was installed under include/launcher")
endif()
file(GLOB_RECURSE config_files "${prefix}/*/KestrovaConfig.cmake")
file(GLOB_RECURSE pc_files "${prefix}/*/kestrova.pc")
list(LENGTH config_files config_count)
list(LENGTH pc_files pc_count)
if(NOT config_count EQUAL 1 OR NOT pc_count EQUAL 1)
  message(FATAL_ERROR "the install holds ${config_count} KestrovaConfig.cmake and ${pc_count} kestrova.pc")
endif()

# Through the CMake package, found under the prefix alone.
run("configuring the CMake consumer" ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/cmake" -G "${GENERATOR}"
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON)
run("building the CMake consumer" ${CMAKE_COMMAND} --build "${WORK_DIR}/cmake")
run("running the CMake consumer" ${CMAKE_COMMAND} -E env ${run_env} "${WORK_DIR}/cmake/kestrova_consumer")
expect_output("the CMake consumer")

# Through pkg-config: its flags alone build the program.
find_program(PKG_CONFIG pkg-config)
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "pkg-config not found: install pkg-config (scripts/install-deps.sh does)")
endif()
get_filename_component(pc_dir "${pc_files}" DIRECTORY)
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
run("pkg-config" ${PKG_CONFIG} --cflags --libs kestrova)
string(STRIP "${run_output}" flags)
message("pkg-config --cflags --libs kestrova: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")
run("building the pkg-config consumer" ${CXX} -std=c++17 "${CONSUMER_DIR}/main.cpp" ${flags}
    -o "${WORK_DIR}/pkgconfig_consumer")
run("running the pkg-config consumer" ${CMAKE_COMMAND} -E env ${run_env} LD_LIBRARY_PATH=${lib_dir}
    "${WORK_DIR}/pkgconfig_consumer")
expect_output("the pkg-config consumer")

file(REMOVE_RECURSE "${WORK_DIR}")
