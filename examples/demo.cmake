message(STATUS "demo: not ready yet")
