# Loading, saving and sending parameter files, and the main window's File menu, against the
# in-process drive simulator.
quorra_add_test(tst_paramfiles
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paramfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_filemenu.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ParamFilesFixture.h
  LIBS files main link platform motors drivesim_core)
target_include_directories(tst_paramfiles PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform
                                                  ${PROJECT_SOURCE_DIR}/tests/main)
