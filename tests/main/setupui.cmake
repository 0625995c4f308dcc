# The setup window in the running program, the main window installed as its surroundings.
quorra_add_test(tst_setupui SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setupui.cpp ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h
                LIBS main setup link platform drivesim_core)
