quorra_add_test(tst_connection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connection.cpp LIBS link drivesim_core)
target_compile_definitions(tst_connection PRIVATE DRIVESIM_PATH="$<TARGET_FILE:drivesim>")
add_dependencies(tst_connection drivesim)
