# The browser build (emscripten). Debian's emscripten has no SDL2 of its own, so the libraries are
# the ones scripts/web.sh builds from Debian's source packages into VOLTINA_WEB_PREFIX. Each is made
# an imported target with the name pkg-config gives it on the desktop, so the rooms link the same.
set(VOLTINA_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web.sh installs the libraries")

function(voltina_web_library name)
  cmake_parse_arguments(L "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set(paths)
  foreach(lib ${L_LIBS})
    set(path ${VOLTINA_WEB_PREFIX}/lib/lib${lib}.a)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${path} is missing: run scripts/web.sh, which builds it")
    endif()
    # By path: emcc turns -lSDL2_mixer and the like into its own port flags.
    list(APPEND paths ${path})
  endforeach()
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${paths}"
    INTERFACE_INCLUDE_DIRECTORIES "${VOLTINA_WEB_PREFIX}/include;${VOLTINA_WEB_PREFIX}/include/SDL2")
endfunction()

voltina_web_library(SDL2 LIBS SDL2)
voltina_web_library(SDL2_TTF LIBS SDL2_ttf harfbuzz freetype)
voltina_web_library(SDL2_MIXER LIBS SDL2_mixer)
voltina_web_library(SDL2_IMAGE LIBS SDL2_image)
voltina_web_library(SQLITE3 LIBS sqlite3)
voltina_web_library(IMGUI LIBS imgui)
set_property(TARGET PkgConfig::IMGUI APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${VOLTINA_WEB_PREFIX}/include/imgui")

# Coroutines resume one another by tail calls.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
