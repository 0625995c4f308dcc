quorra_add_test(tst_faulttables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_faulttables.cpp LIBS link drivesim_core)
