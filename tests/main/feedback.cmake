# The feedback-sensor dialog in the running program against the in-process drive simulator.
quorra_add_test(tst_feedback SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_feedback.cpp ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h
                LIBS main setup link platform drivesim_core)
