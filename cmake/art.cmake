# Generated art and sound: the atlases (content/Art/*.json recipes) and the sound clips
# (content/Sound/recipes.json) are drawn and synthesised at build time into the build's content folder.
# The content copy runs after these (add_dependencies below); it copies only the recipes, never over
# Atlas/ or the generated Sound/*.wav.

file(GLOB BP_ART_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Art/*.json)
set(BP_ART_OUTPUTS "")
foreach(recipe ${BP_ART_RECIPES})
  get_filename_component(atlas ${recipe} NAME_WE)
  list(APPEND BP_ART_OUTPUTS "${BLOCKPUZZLE_CONTENT_DIR}/Atlas/${atlas}.png" "${BLOCKPUZZLE_CONTENT_DIR}/Atlas/${atlas}.json")
endforeach()

# The generators run as build steps; sanitizer builds should not fail the build over a library's leak.
set(BP_GENERATOR_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

add_custom_command(
  OUTPUT ${BP_ART_OUTPUTS}
  COMMAND ${BP_GENERATOR_ENV} $<TARGET_FILE:blockpuzzle-artgen> "${CMAKE_SOURCE_DIR}/content/Art" "${BLOCKPUZZLE_CONTENT_DIR}"
  DEPENDS blockpuzzle-artgen ${BP_ART_RECIPES}
  COMMENT "Drawing sprite atlases"
  VERBATIM)

set(BP_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/content/Sound/recipes.json)
# The clip list lives in the recipes; a stamp inside the output folder stands for all of them, so
# deleting the content folder regenerates them.
set(BP_SOUND_STAMP "${BLOCKPUZZLE_CONTENT_DIR}/Sound/.generated")
add_custom_command(
  OUTPUT ${BP_SOUND_STAMP}
  COMMAND ${BP_GENERATOR_ENV} $<TARGET_FILE:blockpuzzle-soundgen> "${BP_SOUND_RECIPES}" "${BLOCKPUZZLE_CONTENT_DIR}/Sound"
  COMMAND ${CMAKE_COMMAND} -E touch "${BP_SOUND_STAMP}"
  DEPENDS blockpuzzle-soundgen ${BP_SOUND_RECIPES}
  COMMENT "Synthesising sound clips"
  VERBATIM)

add_custom_target(generated_art DEPENDS ${BP_ART_OUTPUTS} ${BP_SOUND_STAMP})
add_dependencies(content generated_art)
