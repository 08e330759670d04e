# The art unit tests (tests/unit/art_*.cpp) read the generated pictures.
if(TARGET art)
  add_dependencies(veltrane_tests art)
endif()
