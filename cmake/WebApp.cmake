# The browser build's two programs: voltina.js + voltina.wasm + voltina.data, the page's game
# (web/index.html loads it), and voltina-node.js, the same commands for node on the real files.
set(VOLTINA_WEB_DATA "${CMAKE_BINARY_DIR}/data" CACHE PATH "Folder packed into voltina.data (assets/, fonts/)")
set(web_common
  -sALLOW_MEMORY_GROWTH=1
  # The reachability code's byte-order helpers are called from emscripten's socket library.
  "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs"
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
  # SDL2's sound starts its audio context with helpers that emscripten's own SDL port brings in.
  --js-library ${CMAKE_SOURCE_DIR}/web/library.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=voltina_sdl_helpers)
target_link_options(voltina PRIVATE ${web_common}
  -sENVIRONMENT=web
  -lidbfs.js
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  --preload-file ${VOLTINA_WEB_DATA}@/)
# The data file is written by the link: a changed level, sound or font links the page again.
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS ${VOLTINA_WEB_DATA}/*)
set_property(TARGET voltina APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/library.js
  ${web_data})

add_executable(voltina-node ${app_srcs})
target_link_libraries(voltina-node PRIVATE voltina_game)
target_include_directories(voltina-node PRIVATE ${CMAKE_SOURCE_DIR})
target_link_options(voltina-node PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  # Compiled at once: the asynchronous path asks node's fetch for a file path, which it refuses.
  -sWASM_ASYNC_COMPILATION=0)
