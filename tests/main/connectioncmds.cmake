# The main window's connection commands, offline mode and drive information display.
quorra_add_test(tst_connectioncmds SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connectioncmds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h LIBS main link platform files drivesim_core)
target_compile_definitions(tst_connectioncmds PRIVATE QUORRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
