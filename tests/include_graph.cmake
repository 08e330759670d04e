# The module include graph of src/: arrows one way only, down the layers
# (scripts/include_graph.py prints the graph and names any fault).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_graph
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/include_graph.py ${CMAKE_SOURCE_DIR}/src)
# The check itself: two modules that include each other are found and named.
add_test(NAME include_graph_finds_circle
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/include_graph.py ${CMAKE_CURRENT_SOURCE_DIR}/data/include_graph/circle)
set_tests_properties(include_graph_finds_circle PROPERTIES
  PASS_REGULAR_EXPRESSION "FAULT: modules in a circle: field, town")
