# The autoplay tool runs the game's start-up, which reads the build's content folder: building the tool alone
# (cmake --build --preset release --target blockpuzzle-autoplay) makes that folder too.
if(TARGET blockpuzzle-autoplay)
  add_dependencies(blockpuzzle-autoplay content)
endif()
