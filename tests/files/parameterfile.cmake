# Parameter files; the offline sets are checked against the generator under tools/, which reads
# them from the simulated drive types.
quorra_add_test(tst_parameterfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_parameterfile.cpp
          ${PROJECT_SOURCE_DIR}/tools/OfflineSetProfiles.h ${PROJECT_SOURCE_DIR}/tools/OfflineSetProfiles.cpp
  LIBS files link drivesim_core)
target_include_directories(tst_parameterfile PRIVATE ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests/platform)
target_compile_definitions(tst_parameterfile PRIVATE QUORRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
