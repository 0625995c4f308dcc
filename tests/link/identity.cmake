quorra_add_test(tst_identity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_identity.cpp LIBS link drivesim_core)
quorra_add_test(tst_procedures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_procedures.cpp LIBS link drivesim_core)
