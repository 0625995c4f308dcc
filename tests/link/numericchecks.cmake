quorra_add_test(tst_numericchecks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numericchecks.cpp LIBS link)
