# Every window of the program at its opening size, in each situation it has.
quorra_add_test(tst_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h
                LIBS main application scope sequences setup files motors link platform drivesim_core)
target_compile_definitions(tst_layout PRIVATE QUORRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
