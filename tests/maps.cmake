# The compiled maps must keep every rule the field relies on: the checker
# proves them on the files the game reads.
if(TARGET mapc)
  foreach(n 001 002 003 004 005 006)
    add_test(NAME map${n}_rules COMMAND mapc check ${GAME_DIR}/map${n}.fmf)
  endforeach()
  # The unit tests of the compiler, the walking rules and the checker.
  target_link_libraries(veltrane_tests PRIVATE mapc_lib)
endif()
