# The status window, fault display, troubleshooting texts, status poll and disconnect consent.
quorra_add_test(tst_status
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_status.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_troubleshooting.cpp
          ${CMAKE_CURRENT_LIST_DIR}/StatusTestFixture.h ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h
  LIBS main link platform drivesim_core)
target_compile_definitions(tst_status PRIVATE QUORRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
