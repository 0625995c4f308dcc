# The manual control panels and the terminal, against the in-process drive simulator.
quorra_add_test(tst_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_panels.cpp ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h
                LIBS main link platform drivesim_core)
