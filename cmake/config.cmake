# Packs content/Config/*.json into the build's configuration asset and checks it; a failing check fails the build.
file(GLOB BP_CONFIG_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Config/*.json)
set(BP_CONFIG_ASSET "${BLOCKPUZZLE_CONTENT_DIR}/Config/config")
add_custom_command(
  OUTPUT "${BP_CONFIG_ASSET}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${BLOCKPUZZLE_CONTENT_DIR}/Config"
  COMMAND $<TARGET_FILE:blockpuzzle-config> pack "${CMAKE_SOURCE_DIR}/content/Config" -o "${BP_CONFIG_ASSET}.tmp"
  COMMAND $<TARGET_FILE:blockpuzzle-config> check "${BP_CONFIG_ASSET}.tmp"
  COMMAND ${CMAKE_COMMAND} -E rename "${BP_CONFIG_ASSET}.tmp" "${BP_CONFIG_ASSET}"
  DEPENDS ${BP_CONFIG_SOURCES} blockpuzzle-config
  COMMENT "Packing and checking the configuration asset"
  VERBATIM)
add_custom_target(config_asset DEPENDS "${BP_CONFIG_ASSET}")
# Everything that needs the content folder (the game, the tests) depends on `content`, so it gets the asset too.
# The copy of content/ writes the sources beside the asset, never the asset itself.
add_dependencies(content config_asset)
